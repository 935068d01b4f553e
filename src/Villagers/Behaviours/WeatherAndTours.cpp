// The behaviour scripts of the group WeatherAndTours, not written yet: each hands
// its villager to the walking stand-in. Written by
// tools/behaviours/make_behaviour_table.py from our behaviour list. The
// group lands by rewriting this file with its scripts; the generator then
// leaves the file alone.
#include "Villagers/Behaviours/BehaviorScripts.h"
#include "Villagers/Behaviours/Standin.h"

void BehaviorScripts::CheckOutHouse(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::WatchRain(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::CheckWeather(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::FearLightning(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
