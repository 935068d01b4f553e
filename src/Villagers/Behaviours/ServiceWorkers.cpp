// The behaviour scripts of the group ServiceWorkers, not written yet: each hands
// its villager to the walking stand-in. Written by
// tools/behaviours/make_behaviour_table.py from our behaviour list. The
// group lands by rewriting this file with its scripts; the generator then
// leaves the file alone.
#include "Villagers/Behaviours/BehaviorScripts.h"
#include "Villagers/Behaviours/Standin.h"

void BehaviorScripts::DoConstruction(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::DoConstruction2(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::DoConstruction3(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::DoConstruction4(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::DoConstruction5(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::DoConstruction6(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::DoConstruction7(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::DoConstruction8(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::DoConstruction9(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::DoConstruction10(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::DoMaidServices(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::DoGardeningServices(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
