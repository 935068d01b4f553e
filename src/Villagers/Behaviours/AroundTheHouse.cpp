// The behaviour scripts of the group AroundTheHouse, not written yet: each hands
// its villager to the walking stand-in. Written by
// tools/behaviours/make_behaviour_table.py from our behaviour list. The
// group lands by rewriting this file with its scripts; the generator then
// leaves the file alone.
#include "Villagers/Behaviours/BehaviorScripts.h"
#include "Villagers/Behaviours/Standin.h"

void BehaviorScripts::CheckOutNewClothes(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::FeedFish(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::LookAtFish(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::BotherFish(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::AdmireMagicFish(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::AdjustPainting(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::AdjustPainting2(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::UseWarmTowel(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::WarmHands(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::DryHair(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::DryFeet(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::CheckOutfit(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::ReadNewspaper(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::HangClothesToDry(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::IronClothes(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
void BehaviorScripts::SortMail(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }
