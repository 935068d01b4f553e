// Until the walking steps land: the villager heads nowhere.
#include "Villagers/VillagerAI.h"
#include "Villagers/Villager.h"

void CVillagerAI::HeadToward(CVillager& v, i32, i32, i32) { v.m_iDx = v.m_iDy = 0; }
