// The behaviour scripts of the group Mischief, not written yet: each hands
// its villager to the walking stand-in. Written by
// tools/behaviours/make_behaviour_table.py from our behaviour list. The
// group lands by rewriting this file with its scripts; the generator then
// leaves the file alone.
#include "Villagers/Behaviours/BehaviorScripts.h"
#include "Villagers/Behaviours/Standin.h"

void BehaviorScripts::PlayInToilet(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::ShredDocuments(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::SwitchLightOnAndOff(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::HaveTantrum(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::BangDishes(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::DrawOnWall(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::ThrowClothesOnFloor(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::TearBooks(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::DigInTrash(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
