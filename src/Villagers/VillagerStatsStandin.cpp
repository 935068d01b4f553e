// No attribute dynamics yet: the values stay as they are.
#include "Villagers/VillagerStats.h"

void CVillagerStats::AddMood(i32) {}
void CVillagerStats::AddHappiness(i32) {}
void CVillagerStats::AddEnergy(i32) {}
void CVillagerStats::SetEnergy(i32) {}
void CVillagerStats::AddHunger(i32) {}
void CVillagerStats::AddHealth(i32, i32) {}
void CVillagerStats::AddBladder(i32) {}
void CVillagerStats::SetBladder(i32) {}
void CVillagerStats::AddFertility(i32) {}
bool CVillagerStats::IsSick() const { return false; }
i32 CVillagerStats::BoostTotal() { return 0; }
void CVillagerStats::CatchSickness(i32) {}
void CVillagerStats::Cure(i32) {}
const char* CVillagerStats::WantsKidsText() const { return ""; }
