// The behaviour scripts of the group ChoresAndSwitches, not written yet: each hands
// its villager to the walking stand-in. Written by
// tools/behaviours/make_behaviour_table.py from our behaviour list. The
// group lands by rewriting this file with its scripts; the generator then
// leaves the file alone.
#include "Villagers/Behaviours/BehaviorScripts.h"
#include "Villagers/Behaviours/Standin.h"

void BehaviorScripts::CleanUpAfterMeal(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::DoLaundry(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::DustFurniture(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::InspectFoundation(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::TurnOffShower(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::TurnOffTV(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::TurnOffStove(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::TurnOffStove2(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::TurnOffStove3(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
