// The behaviour scripts of the group HouseholdChores, not written yet: each hands
// its villager to the walking stand-in. Written by
// tools/behaviours/make_behaviour_table.py from our behaviour list. The
// group lands by rewriting this file with its scripts; the generator then
// leaves the file alone.
#include "Villagers/Behaviours/BehaviorScripts.h"
#include "Villagers/Behaviours/Standin.h"

void BehaviorScripts::Dust(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::PolishTools(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::UseHandVacuum(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::Organize(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::PutAwayGroceries(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::LookForLaundry(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::VacuumLivingRoom(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::TapeLeakyHose(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::CleanFloor(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::TakeTrashOut(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::MendButton(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::Iron(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::DealWithAllSocks(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::PutAwayCleanShirts(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
