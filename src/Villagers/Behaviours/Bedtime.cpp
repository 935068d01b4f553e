// The behaviour scripts of the group Bedtime, not written yet: each hands
// its villager to the walking stand-in. Written by
// tools/behaviours/make_behaviour_table.py from our behaviour list. The
// group lands by rewriting this file with its scripts; the generator then
// leaves the file alone.
#include "Villagers/Behaviours/BehaviorScripts.h"
#include "Villagers/Behaviours/Standin.h"

void BehaviorScripts::MakeBed(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::MakeChildrensBeds(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::TakeNap(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::Daydream(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::CallChildrenForBedtime(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::MakeChildrenBrushTeeth(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
