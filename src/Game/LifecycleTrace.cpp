/*
 * Logs lifecycle hooks into a fixed array in the order they happen. One counter serves as both
 * write position and total, so after 130 records GetCount gives 130 while GetKept gives 128.
 */
#include "Game/LifecycleTrace.h"
#include "core/vyoAssert.h"
#include <cstring>

namespace {
LifecycleEntry g_entries[LifecycleTrace::c_iCapacity];
i32 g_iCount = 0;
} // namespace

namespace LifecycleTrace {

void Record(const char* szOwner, eLifecycleHook eHook)
{
    if (g_iCount < c_iCapacity)
        g_entries[g_iCount] = LifecycleEntry{szOwner, eHook};
    // Saturates rather than wraps: a long run only stops counting.
    if (g_iCount < INT32_MAX)
        ++g_iCount;
}

// The old entries stay in the array, but Get and Find are bounded by GetKept and the next records
// overwrite them.
void Clear() { g_iCount = 0; }
i32 GetCount() { return g_iCount; }
i32 GetKept() { return g_iCount < c_iCapacity ? g_iCount : c_iCapacity; }

const LifecycleEntry& Get(i32 i)
{
    VYO_ASSERT(i >= 0 && i < GetKept());
    return g_entries[i];
}

i32 Find(const char* szOwner, eLifecycleHook eHook, i32 iFrom)
{
    for (i32 i = iFrom < 0 ? 0 : iFrom; i < GetKept(); ++i)
        if (g_entries[i].eHook == eHook && std::strcmp(g_entries[i].szOwner, szOwner) == 0)
            return i;
    return -1;
}

} // namespace LifecycleTrace
