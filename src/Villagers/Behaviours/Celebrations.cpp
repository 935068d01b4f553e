// The behaviour scripts of the group Celebrations, not written yet: each hands
// its villager to the walking stand-in. Written by
// tools/behaviours/make_behaviour_table.py from our behaviour list. The
// group lands by rewriting this file with its scripts; the generator then
// leaves the file alone.
#include "Villagers/Behaviours/BehaviorScripts.h"
#include "Villagers/Behaviours/Standin.h"

void BehaviorScripts::Celebrate(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::CelebrateMarriage(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::CelebrateNewBaby(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::BeDisrupted(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::CelebrateHouseUpgrade(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::CelebrateHouseUpgrade2(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::CelebrateHouseUpgrade3(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::CelebrateHouseUpgrade4(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::Argue(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::Plead(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::RememberDead(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::SayHey(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
