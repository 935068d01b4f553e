// The behaviour scripts of the group HygieneAndSleep, not written yet: each hands
// its villager to the walking stand-in. Written by
// tools/behaviours/make_behaviour_table.py from our behaviour list. The
// group lands by rewriting this file with its scripts; the generator then
// leaves the file alone.
#include "Villagers/Behaviours/BehaviorScripts.h"
#include "Villagers/Behaviours/Standin.h"

void BehaviorScripts::BrushTeeth(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::ReadMagazine(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::TakeShower2(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::GetSleep(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::GetSleep2(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::GetSleep3(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::CheckWeight(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
