// The behaviour scripts of the group RainAndPool, not written yet: each hands
// its villager to the walking stand-in. Written by
// tools/behaviours/make_behaviour_table.py from our behaviour list. The
// group lands by rewriting this file with its scripts; the generator then
// leaves the file alone.
#include "Villagers/Behaviours/BehaviorScripts.h"
#include "Villagers/Behaviours/Standin.h"

void BehaviorScripts::PlayInGrass(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::PokeAtPlants(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::LookForBugs(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::Hide(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::PlayInDirt(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::JumpOnBed(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::PlayInRain(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::SwimInPool(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::SplashInPool(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
