// The behaviour scripts of the group Messes, not written yet: each hands
// its villager to the walking stand-in. Written by
// tools/behaviours/make_behaviour_table.py from our behaviour list. The
// group lands by rewriting this file with its scripts; the generator then
// leaves the file alone.
#include "Villagers/Behaviours/BehaviorScripts.h"
#include "Villagers/Behaviours/Standin.h"

void BehaviorScripts::PickUpSock(CVillager& v, const i32*) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::ThrowAwayWrapper(CVillager& v, const i32*) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::PullWeed(CVillager& v, const i32*) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::CleanCobwebs(CVillager& v, const i32*) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::CleanDirtSmudge(CVillager& v, const i32*) { BehaviorStandin::PlanWalkAbout(v); }
