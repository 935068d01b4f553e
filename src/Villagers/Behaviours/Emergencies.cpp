// The behaviour scripts of the group Emergencies, not written yet: each hands
// its villager to the walking stand-in. Written by
// tools/behaviours/make_behaviour_table.py from our behaviour list. The
// group lands by rewriting this file with its scripts; the generator then
// leaves the file alone.
#include "Villagers/Behaviours/BehaviorScripts.h"
#include "Villagers/Behaviours/Standin.h"

void BehaviorScripts::BuryAntRemedy(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::PrepareCinnamonIngredient(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::AlarmOvenFire(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::AlarmKitchenSink(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::AlarmBathroomSink(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::AlarmShower(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::AlarmShower2(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::AlarmToilet(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::AlarmToilet2(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::AlarmDryerLint(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::AlarmNoInternet(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::FinishAntSpray(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::StompAnts(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
