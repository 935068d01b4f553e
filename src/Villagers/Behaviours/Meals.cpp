// The behaviour scripts of the group Meals, not written yet: each hands
// its villager to the walking stand-in. Written by
// tools/behaviours/make_behaviour_table.py from our behaviour list. The
// group lands by rewriting this file with its scripts; the generator then
// leaves the file alone.
#include "Villagers/Behaviours/BehaviorScripts.h"
#include "Villagers/Behaviours/Standin.h"

void BehaviorScripts::GetDrink(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::SitDownToMeal(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::SitDownToMealSeat1(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::SitDownToMealSeat2(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::SitDownToMealSeat3(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::SitDownToMealSeat4(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::SitDownToMealSeat5(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::LookForSnacks(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::LookForSnacks2(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::LookForSnacks3(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::LookForSnacks4(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::LookForSnacks5(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::LookForSnacks6(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::PrepareMeal(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
