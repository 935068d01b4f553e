// No career work while the time away is caught up yet: the member's job
// stays as it was.
#include "Villagers/VillagerAI.h"

void CVillagerAI::CatchUpWork(CVillager&) {}
