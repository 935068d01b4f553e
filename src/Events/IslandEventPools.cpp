/*
 * Narrows the event table to a list of eligible ids and picks one by random index. A bare query
 * and a draw share this filter, so either one makes the events choose their villagers anew.
 */
#include "Events/IslandEventPools.h"
#include "Events/IslandEvent.h"
#include "core/vyoRandom.h"

namespace IslandEventPools {

i32 CollectEligible(EventTable apEvents, bool bWantEmail, i32 (&aiIds)[IslandEventTable_c_iNumEvents])
{
    i32 n = 0;
    for (i32 iId = 1; iId <= IslandEventTable_c_iNumEvents; ++iId) {
        CIslandEvent* pEvent = apEvents[iId];
        if (pEvent && pEvent->CanFire() && pEvent->IsEmail() == bWantEmail)
            aiIds[n++] = iId;
    }
    return n;
}

eIslandEvent Draw(EventTable apEvents, bool bWantEmail)
{
    i32 aiIds[IslandEventTable_c_iNumEvents];
    const i32 n = CollectEligible(apEvents, bWantEmail, aiIds);
    // RandomInt is thus not asked for an index into an empty list.
    if (n == 0)
        return eIslandEvent_None;
    return (eIslandEvent)aiIds[RandomInt(n)];
}

} // namespace IslandEventPools
