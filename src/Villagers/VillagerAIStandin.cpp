// No behaviour choice yet: the game flags stay as they are, an idle
// villager chooses nothing and a loaded one stays where it stands.
#include "Villagers/VillagerAI.h"
#include "Villagers/VillagerPlans.h"

void CVillagerAI::SetGameFlag(CVillager&, i32) {}

void CVillagerAI::Reset(CVillagerPlans& plans, CVillager& v)
{
    plans.m_uIdleTimer = 0;
    CVillagerPlans::Clear(plans, v, true);
}

void CVillagerAI::Think(CVillagerPlans&, CVillager&) {}
void CVillagerAI::TakePosition(CVillager&) {}
