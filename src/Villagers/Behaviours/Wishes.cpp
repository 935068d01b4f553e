// The behaviour scripts of the group Wishes, not written yet: each hands
// its villager to the walking stand-in. Written by
// tools/behaviours/make_behaviour_table.py from our behaviour list. The
// group lands by rewriting this file with its scripts; the generator then
// leaves the file alone.
#include "Villagers/Behaviours/BehaviorScripts.h"
#include "Villagers/Behaviours/Standin.h"

void BehaviorScripts::WishHouseWereFixed(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::SmellRoom(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::GetFreshAirOnDeck(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::WishForMoreBathroomStuff(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::WishForMoreBedroomStuff(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::WishForToys(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::WishForOutdoorStuff(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::WishForStuff(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
