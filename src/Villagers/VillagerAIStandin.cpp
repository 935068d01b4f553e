// No behaviour choice yet: the game flags stay as they are.
#include "Villagers/VillagerAI.h"

void CVillagerAI::SetGameFlag(CVillager&, i32) {}
