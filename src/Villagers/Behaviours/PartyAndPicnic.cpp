// The behaviour scripts of the group PartyAndPicnic, not written yet: each hands
// its villager to the walking stand-in. Written by
// tools/behaviours/make_behaviour_table.py from our behaviour list. The
// group lands by rewriting this file with its scripts; the generator then
// leaves the file alone.
#include "Villagers/Behaviours/BehaviorScripts.h"
#include "Villagers/Behaviours/Standin.h"

void BehaviorScripts::RelaxOnLounger(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::CelebrateHouseUpgrade5(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::PartyDispatch(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::PlayAtParty(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::CelebrateBirthday(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::PartyDispatch2(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::CheckOutPresents(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::PartyDispatch3(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::PokeCake(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::PreparePicnic(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::HavePicnic(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::GetDrinks(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::HaveRefreshingDrink(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::CatchRays(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::AdjustUmbrella(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
