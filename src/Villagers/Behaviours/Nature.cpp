// The behaviour scripts of the group Nature, not written yet: each hands
// its villager to the walking stand-in. Written by
// tools/behaviours/make_behaviour_table.py from our behaviour list. The
// group lands by rewriting this file with its scripts; the generator then
// leaves the file alone.
#include "Villagers/Behaviours/BehaviorScripts.h"
#include "Villagers/Behaviours/Standin.h"

void BehaviorScripts::FeedBirds(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::TakeInsectOutside(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::FindAnnoyingMosquito(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::CatchGrasshoppers(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::Explore(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::CallBirds(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::AdmireStarsInSky(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::EnjoySoundsOfNature(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::LookAtStuff(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::GetFreshAir(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
