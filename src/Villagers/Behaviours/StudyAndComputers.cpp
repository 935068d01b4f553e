// The behaviour scripts of the group StudyAndComputers, not written yet: each hands
// its villager to the walking stand-in. Written by
// tools/behaviours/make_behaviour_table.py from our behaviour list. The
// group lands by rewriting this file with its scripts; the generator then
// leaves the file alone.
#include "Villagers/Behaviours/BehaviorScripts.h"
#include "Villagers/Behaviours/Standin.h"

void BehaviorScripts::WriteMemoirs(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::Study(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::ChatOnline(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::BrowseWeb(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::SendEmailToPlayer(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::ReadEmail(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::SellCollectibleOnline(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::WritePaperForSchool(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::DoHomework(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::TakeOnlineTest(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::StudyOnPatio(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::StudyInKitchen(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::StudySomewhere(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
