// The behaviour scripts of the group Reactions, not written yet: each hands
// its villager to the walking stand-in. Written by
// tools/behaviours/make_behaviour_table.py from our behaviour list. The
// group lands by rewriting this file with its scripts; the generator then
// leaves the file alone.
#include "Villagers/Behaviours/BehaviorScripts.h"
#include "Villagers/Behaviours/Standin.h"

void BehaviorScripts::BeUnsure(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::RunAway(CVillager& v, const i32*) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::RunAwayInDisgust(CVillager& v, const i32*) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::CleanOffMud(CVillager& v, const i32*) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::FleeContaminatedRoom(CVillager& v, const i32*) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::Dance(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::Relax(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::HangOutByPool(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::BeConfused(CVillager& v, const i32*) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::CollectItemForScientists(CVillager& v, const i32*) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::ShakeHead(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::ShakeHead2(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::Sit(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::Chat(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::CareOrWorry(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::DrinkRain(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::Eat(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::WanderSlowly(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
