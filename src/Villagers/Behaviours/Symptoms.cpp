// The behaviour scripts of the group Symptoms, not written yet: each hands
// its villager to the walking stand-in. Written by
// tools/behaviours/make_behaviour_table.py from our behaviour list. The
// group lands by rewriting this file with its scripts; the generator then
// leaves the file alone.
#include "Villagers/Behaviours/BehaviorScripts.h"
#include "Villagers/Behaviours/Standin.h"

void BehaviorScripts::FeelUnwell2(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::HaveHiccups(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::HaveHiccups2(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::HaveSoreThroat(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::HaveUpsetStomach(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::HaveHeadache(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::CoughNonstop(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::FeelItchy(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::Sneeze(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
