// The behaviour scripts of the group OutdoorLeisure, not written yet: each hands
// its villager to the walking stand-in. Written by
// tools/behaviours/make_behaviour_table.py from our behaviour list. The
// group lands by rewriting this file with its scripts; the generator then
// leaves the file alone.
#include "Villagers/Behaviours/BehaviorScripts.h"
#include "Villagers/Behaviours/Standin.h"

void BehaviorScripts::FillGopherHole(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::DoAerobics(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::PlayOnLawn(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::DoKungFu(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::Play(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::DigHoleToChina(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::RelaxInHammock(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::RelaxInHammock2(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::EnjoyPatio(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::AdmireBirdBath(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::PlayInPool(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
