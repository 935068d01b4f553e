// The behaviour scripts of the group ChildrensPlay, not written yet: each hands
// its villager to the walking stand-in. Written by
// tools/behaviours/make_behaviour_table.py from our behaviour list. The
// group lands by rewriting this file with its scripts; the generator then
// leaves the file alone.
#include "Villagers/Behaviours/BehaviorScripts.h"
#include "Villagers/Behaviours/Standin.h"

void BehaviorScripts::SitInKidsSofa(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::PlayTrain(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::BeJumpy(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::Draw(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::PlayHouse(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::JumpDownStairs(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::HideUnderBed(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::RunLikeLunatic(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::PlayQuietly(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
