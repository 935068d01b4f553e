// The behaviour scripts of the group ParentsAndChildren, not written yet: each hands
// its villager to the walking stand-in. Written by
// tools/behaviours/make_behaviour_table.py from our behaviour list. The
// group lands by rewriting this file with its scripts; the generator then
// leaves the file alone.
#include "Villagers/Behaviours/BehaviorScripts.h"
#include "Villagers/Behaviours/Standin.h"

void BehaviorScripts::PlayMommy(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::CallChildrenToEat(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::TellStory(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::ListenToStory(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::Tickle(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::BeTickled(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::HaveGiggleParty(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::MeasureHeight(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::TeachFirstWords(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::ReadBookTime(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::ReadBook(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
