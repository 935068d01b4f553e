// The behaviour scripts of the group Toys, not written yet: each hands
// its villager to the walking stand-in. Written by
// tools/behaviours/make_behaviour_table.py from our behaviour list. The
// group lands by rewriting this file with its scripts; the generator then
// leaves the file alone.
#include "Villagers/Behaviours/BehaviorScripts.h"
#include "Villagers/Behaviours/Standin.h"

void BehaviorScripts::PlayDrums(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::HugBear(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::DriveLikeDaddy(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::MakeSandcastles(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::CookLikeMommy(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::PlayWithTrains(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::Jump(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::Pet(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::PlayWithToy(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
