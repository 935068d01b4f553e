// The behaviour scripts of the group Bathroom, not written yet: each hands
// its villager to the walking stand-in. Written by
// tools/behaviours/make_behaviour_table.py from our behaviour list. The
// group lands by rewriting this file with its scripts; the generator then
// leaves the file alone.
#include "Villagers/Behaviours/BehaviorScripts.h"
#include "Villagers/Behaviours/Standin.h"

void BehaviorScripts::TakeShower(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::AnswerNatureCall(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::IdleInBathroom(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::IdleInBathroom2(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::WashFace(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::WashAtSink1(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::WashAtSink2(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::WashAtSink3(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::WashAtSink4(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::PutOnLotion(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::Floss(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::BrushHair(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::WashHair(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::Shave(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::Gargle(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::PutInEyeDrops(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::SqueezePimple(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::AdmireSelf(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::ApplyDeodorant(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::GetDrinkOfWater(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::WashFeet(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
