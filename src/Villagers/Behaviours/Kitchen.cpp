// The behaviour scripts of the group Kitchen, not written yet: each hands
// its villager to the walking stand-in. Written by
// tools/behaviours/make_behaviour_table.py from our behaviour list. The
// group lands by rewriting this file with its scripts; the generator then
// leaves the file alone.
#include "Villagers/Behaviours/BehaviorScripts.h"
#include "Villagers/Behaviours/Standin.h"

void BehaviorScripts::StudyRecipe(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::ThinkAboutCooking(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::CleanFridge(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::ThrowOutOldFood(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::CleanOven(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::DoDishes(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::CleanKitchenCounters(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::MakeCoffee(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::CheckOutStrangeSmell(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::HeatUpFood(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::HaveBreakfast(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::EatBurger(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::MakeGrandeLatte(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::Barbecue(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::CleanUpBBQ(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
