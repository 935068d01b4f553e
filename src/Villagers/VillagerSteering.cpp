// Steering: pointing a villager's motion vector at a target at a given
// speed. The products are taken in 64 bits so a far target or a large
// speed cannot overflow them.
#include "Villagers/PlanStepsMove.h"
#include "Villagers/Villager.h"
#include "Villagers/VillagerAI.h"
#include <cstdlib>

void PlanStepsMove::ScaleMotion(CVillager& v, i32 iSpeed)
{
    i64 iLength = std::llabs((i64)v.m_iDx) + std::llabs((i64)v.m_iDy);
    if (iLength == 0)
        iLength = 1;
    v.m_iDx = (i32)((i64)v.m_iDx * iSpeed / iLength);
    v.m_iDy = (i32)((i64)v.m_iDy * iSpeed / iLength);
}

void CVillagerAI::HeadToward(CVillager& v, i32 x, i32 y, i32 iSpeed)
{
    const vyoPoint ptFeet = v.FeetPos();
    v.m_iDx = x - ptFeet.x;
    v.m_iDy = y - ptFeet.y;
    PlanStepsMove::ScaleMotion(v, iSpeed);
}
