// The behaviour scripts of the group BabyCare, not written yet: each hands
// its villager to the walking stand-in. Written by
// tools/behaviours/make_behaviour_table.py from our behaviour list. The
// group lands by rewriting this file with its scripts; the generator then
// leaves the file alone.
#include "Villagers/Behaviours/BehaviorScripts.h"
#include "Villagers/Behaviours/Standin.h"

void BehaviorScripts::ShowBabyGarden(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::ShowBabyToys(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::ChangeBabysDiapers(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::Cuddle(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
