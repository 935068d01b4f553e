/*
 * Keeps the latest behaviour starts in a ring: Record overwrites the oldest slot and counts, and
 * Latest steps back from the write position. What is kept or dropped follows from the count alone,
 * so Clear resets slots and count together.
 */
#include "Villagers/StartJournal.h"
#include <cstdint>

namespace {
StartEntry g_entries[StartJournal::c_iCapacity];
const StartEntry c_noEntry;
i32 g_iNext = 0; // the ring's slot for the next start
i32 g_iCount = 0;
bool g_bScriptsOn = true;
} // namespace

namespace StartJournal {

void Record(i32 iBehavior, const CVillager& villager, const i32* pBlock, eStartKind eKind)
{
    g_entries[g_iNext] = StartEntry{iBehavior, &villager, pBlock, eKind};
    g_iNext = (g_iNext + 1) % c_iCapacity;
    // Saturates rather than wraps: a long game only stops counting.
    if (g_iCount < INT32_MAX)
        ++g_iCount;
}

void Clear()
{
    for (StartEntry& e : g_entries)
        e = StartEntry();
    g_iNext = 0;
    g_iCount = 0;
}

i32 GetCount() { return g_iCount; }
i32 GetKept() { return g_iCount < c_iCapacity ? g_iCount : c_iCapacity; }
i32 GetDropped() { return g_iCount - GetKept(); }

const StartEntry& Latest(i32 n)
{
    if (n < 0 || n >= GetKept())
        return c_noEntry;
    // Adding the capacity keeps the dividend from going negative: with g_iNext 2, n 3 gives slot
    // 14.
    return g_entries[(g_iNext - 1 - n + c_iCapacity) % c_iCapacity];
}

void SetScriptsOn(bool bOn) { g_bScriptsOn = bOn; }
bool ScriptsOn() { return g_bScriptsOn; }

} // namespace StartJournal
