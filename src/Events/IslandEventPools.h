#pragma once
// Which island events of one pool can happen now, and the draw among them.
#include "Events/IslandEventTable.h"

class CIslandEvent;

namespace IslandEventPools {

// The events by id: entry 0 and empty entries are skipped.
using EventTable = CIslandEvent* const (&)[IslandEventTable_c_iNumEvents + 1];

// Writes the ids, in ascending order, of the events that can happen now and
// belong to the wanted pool, and answers how many. Every event's CanFire
// runs, whatever its pool, and what it chose stays in the event; only an
// event that can fire is asked its pool.
i32 CollectEligible(EventTable apEvents, bool bWantEmail, i32 (&aiIds)[IslandEventTable_c_iNumEvents]);

// One of the eligible events of the wanted pool, each with the same chance
// (one RandomInt draw), or eIslandEvent_None without a draw when none is.
eIslandEvent Draw(EventTable apEvents, bool bWantEmail);

} // namespace IslandEventPools
