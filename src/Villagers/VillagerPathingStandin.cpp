// Until the blocked-way search lands: a path or nothing, and no blocker.
#include "Villagers/Villager.h"

bool CVillager::FindPathOrBlocker(vyoPoint ptTarget, vyoPoint& ptBlocker)
{
    ptBlocker = vyoPoint(-1, -1);
    return m_sPath.FindPath(FeetPos(), ptTarget, true);
}
