// The behaviour scripts of the group MoodsAndFarewells, not written yet: each hands
// its villager to the walking stand-in. Written by
// tools/behaviours/make_behaviour_table.py from our behaviour list. The
// group lands by rewriting this file with its scripts; the generator then
// leaves the file alone.
#include "Villagers/Behaviours/BehaviorScripts.h"
#include "Villagers/Behaviours/Standin.h"

void BehaviorScripts::FeelDown(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::MournDead(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::LieInRepose(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::WaveGoodbye(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::LookForMommy(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::FeelBitLonely(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::BeJealousOfBaby(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::BeExcitedAboutBaby(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::LookForAttention(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
