// The behaviour scripts of the group Repairs, not written yet: each hands
// its villager to the walking stand-in. Written by
// tools/behaviours/make_behaviour_table.py from our behaviour list. The
// group lands by rewriting this file with its scripts; the generator then
// leaves the file alone.
#include "Villagers/Behaviours/BehaviorScripts.h"
#include "Villagers/Behaviours/Standin.h"

void BehaviorScripts::FixLeakySink(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::PutOutStoveFire(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::FixLeakySink2(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::FixLeakySink3(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::FixLeakySink4(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::FixShower(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::FixShower2(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::FixBlockedToilet(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::FixBlockedToilet2(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::PutOutLaundryFire(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::FixRouter(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::FixComputers(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
