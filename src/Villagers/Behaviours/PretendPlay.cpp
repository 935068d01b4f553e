// The behaviour scripts of the group PretendPlay, not written yet: each hands
// its villager to the walking stand-in. Written by
// tools/behaviours/make_behaviour_table.py from our behaviour list. The
// group lands by rewriting this file with its scripts; the generator then
// leaves the file alone.
#include "Villagers/Behaviours/BehaviorScripts.h"
#include "Villagers/Behaviours/Standin.h"

void BehaviorScripts::TestBevmacChunk(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::PlayCook(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::PlayCookVariant0(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::PlayOffice(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::PlayInWorkshop(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::PlayInWorkshopVariant0(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
