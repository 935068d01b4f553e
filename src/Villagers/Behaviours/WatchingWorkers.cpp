// The behaviour scripts of the group WatchingWorkers, not written yet: each hands
// its villager to the walking stand-in. Written by
// tools/behaviours/make_behaviour_table.py from our behaviour list. The
// group lands by rewriting this file with its scripts; the generator then
// leaves the file alone.
#include "Villagers/Behaviours/BehaviorScripts.h"
#include "Villagers/Behaviours/Standin.h"

void BehaviorScripts::WatchWorkers(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::WatchWorkers2(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::WatchWorkers3(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::WatchWorkers4(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::WatchWorkers5(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::WatchWorkers6(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::WatchWorkers7(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::WatchWorkers8(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::WatchWorkers9(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::WatchWorkers10(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::WatchStuffGetArranged(CVillager& v, const i32*) { BehaviorStandin::PlanWalkAbout(v); }
