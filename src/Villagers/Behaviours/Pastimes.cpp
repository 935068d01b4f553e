// The behaviour scripts of the group Pastimes, not written yet: each hands
// its villager to the walking stand-in. Written by
// tools/behaviours/make_behaviour_table.py from our behaviour list. The
// group lands by rewriting this file with its scripts; the generator then
// leaves the file alone.
#include "Villagers/Behaviours/BehaviorScripts.h"
#include "Villagers/Behaviours/Standin.h"

void BehaviorScripts::AdmireTools(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::WorkOnHobby(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::WorkOnHobby2(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::ReadRouterManual(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::BuyDiapersOnline(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::Rest(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::StretchMuscles(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::LookAtOldPictures(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::TryToRemember(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::OrganizeTools(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::BrowseFurnitureOnline(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::ReadFurnitureMagazine(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
