// The behaviour scripts of the group WinterHolidays, not written yet: each hands
// its villager to the walking stand-in. Written by
// tools/behaviours/make_behaviour_table.py from our behaviour list. The
// group lands by rewriting this file with its scripts; the generator then
// leaves the file alone.
#include "Villagers/Behaviours/BehaviorScripts.h"
#include "Villagers/Behaviours/Standin.h"

void BehaviorScripts::PlayWithHolidayCandles(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::CelebrateAroundTree(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::AdjustOrnaments(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::WaterChristmasTree(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::BreakOrnaments(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::CelebrateAroundTree2(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::StealEggNog(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::PlayDreidel(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::CelebrateHanukkah(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::EnjoyFigurines(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::StealSantasCookies(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::RescueSantasCookies(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::CheckDecorations(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::CelebrateHoliday(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::CheckForStockingStuffers(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
