// No conception or births yet: the roll always fails and no baby comes.
#include "Villagers/Villager.h"
#include "Villagers/VillagerStats.h"

bool CVillagerStats::TryConceive(const CVillagerStats&, i32, i32, i32) { return false; }
bool CVillager::GiveBirth(i32, const char*, i32, i32) { return false; }
