// No villager animations yet: nothing is read.
#include "Villagers/VillagerAnims.h"

bool CVillagerAnims::Load() { return false; }
