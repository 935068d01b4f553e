#pragma once
// What the game object's lifecycle ran, in order: each start, loading,
// release and shutdown hook of an owner and each scene created or
// destroyed, by owner name. It keeps the first entries only; tests read it to see that a step
// loads what it should, when it should, and that the game tears down in its
// order.
#include "core/vyoTypes.h"

enum eLifecycleHook {
    eHook_Load,
    eHook_Release,
    eHook_Shutdown,
    eHook_CreateScene,
    eHook_DestroyScene,
    eHook_Start,
};

struct LifecycleEntry {
    const char* szOwner;
    eLifecycleHook eHook;
};

namespace LifecycleTrace {

constexpr i32 c_iCapacity = 128;

// szOwner is a row's name, which lives as long as the program.
void Record(const char* szOwner, eLifecycleHook eHook);
void Clear();
// Every hook recorded since the last Clear; it goes on past the capacity.
i32 GetCount();
// The entries kept: min(GetCount(), c_iCapacity).
i32 GetKept();
const LifecycleEntry& Get(i32 i);
// The first kept entry of that owner and hook at or after iFrom; -1 when
// there is none.
i32 Find(const char* szOwner, eLifecycleHook eHook, i32 iFrom = 0);

} // namespace LifecycleTrace
