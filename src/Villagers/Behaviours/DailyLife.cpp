// The behaviour scripts of the group DailyLife, not written yet: each hands
// its villager to the walking stand-in. Written by
// tools/behaviours/make_behaviour_table.py from our behaviour list. The
// group lands by rewriting this file with its scripts; the generator then
// leaves the file alone.
#include "Villagers/Behaviours/BehaviorScripts.h"
#include "Villagers/Behaviours/Standin.h"

// Passes the villager straight to PlanWalkAbout and does nothing else in every script here, so
// whichever of these behaviours is chosen, the resulting plan is the same kind of walk. The
// scripts share no state, set no doing text of their own and can be called in any order.
void BehaviorScripts::ThinkAboutWork(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::ThinkAboutWork2(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::ThinkAboutWork3(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::PickUpSocks(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::WalkAndStand(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::SneezeThreeTimes(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
// Separate from FeelBitLonely in MoodsAndFarewells.cpp, which has a full script; a change to one
// does not reach the other.
void BehaviorScripts::FeelLittleBitLonely(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::WashBaby(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::ChangeBaby(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::StrollOnce(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
// The second parameter is unnamed because the body ignores it, so a null pointer does no harm
// here. It stays in the signature because the definition has to match its declaration.
void BehaviorScripts::Refuse(CVillager& v, const i32*) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::WorryAboutFood(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::BeBored(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::GetOutOfRain(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::RestInBed(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::NeedToSitDown(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::LookForParent(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
// LookForMommy, without the number, is scripted in MoodsAndFarewells.cpp; this one shares none of
// its search places.
void BehaviorScripts::LookForMommy2(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::PlayInPuddles(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::PracticeDanceSecretly(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::PlayInDirt2(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::TeachBabyWords(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::ThrowRocks(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
