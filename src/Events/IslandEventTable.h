#pragma once
// The table of island events, built at compile time from the rows of
// Events/IslandEventTable.inc: each id's name, pool and group, and the
// function that creates its event. Each group's file defines the creating
// functions of its rows (Events/IslandEventGroup.h), so a row whose event
// no file defines does not link, and a file that defines another group's
// event does not compile.
#include "Events/IslandEventIds.h"

class CIslandEvent;

namespace IslandEvents {
#define ISLAND_EVENT(id, name, pool, group) CIslandEvent* Create##name();
#include "Events/IslandEventTable.inc"
#undef ISLAND_EVENT
} // namespace IslandEvents

constexpr i32 IslandEventTable_c_iNumEvents = 121;

struct IslandEventRow {
    i32 iId;
    const char* szName;
    eIslandEventPool ePool;
    eIslandEventGroup eGroup;
    CIslandEvent* (*Create)();
};

inline constexpr IslandEventRow IslandEventTable_c_rows[] = {
#define ISLAND_EVENT(id, name, pool, group) \
    {id, #name, eIslandEventPool_##pool, eIslandEventGroup_##group, IslandEvents::Create##name},
#include "Events/IslandEventTable.inc"
#undef ISLAND_EVENT
};

namespace IslandEventTable {

// Whether iCount ids hold 1 to iCount once each, in order: a doubled id, a
// missing one or one out of place is refused.
constexpr bool IdsRunInOrder(const i32* pIds, i32 iCount)
{
    for (i32 i = 0; i < iCount; ++i)
        if (pIds[i] != i + 1)
            return false;
    return true;
}

constexpr i32 c_iNumRows = (i32)(sizeof IslandEventTable_c_rows / sizeof IslandEventTable_c_rows[0]);

constexpr bool RowsRunInOrder()
{
    i32 aiIds[c_iNumRows] = {};
    i32 n = 0;
    for (const IslandEventRow& row : IslandEventTable_c_rows)
        aiIds[n++] = row.iId;
    return IdsRunInOrder(aiIds, n);
}

// The row of event iId, 1-121 (a table check makes row i hold id i + 1).
constexpr const IslandEventRow& Row(eIslandEvent eId) { return IslandEventTable_c_rows[eId - 1]; }

} // namespace IslandEventTable

static_assert(IslandEventTable::c_iNumRows == IslandEventTable_c_iNumEvents, "the island-event table has 121 rows");
static_assert(IslandEventTable::RowsRunInOrder(), "island-event rows hold the ids 1-121 once each, in id order");
