/*
 * A small queue in a fixed array, packed from the front with 0 as the end mark. Pop keeps it
 * packed by moving the rest forward, which lets IsPending stop at the first 0 and HasAny look at
 * the first key alone.
 */
#include "Game/PendingEvents.h"
#include <cstring>

namespace {

i32 s_aiKeys[PendingEvents_c_iMaxKeys] = {};

} // namespace

void CPendingEvents::Queue(i32 iKey)
{
    if (IsPending(iKey))
        return;
    for (i32& key : s_aiKeys) {
        if (key == 0) {
            key = iKey;
            return;
        }
    }
}

i32 CPendingEvents::Pop()
{
    i32 iKey = s_aiKeys[0];
    std::memmove(s_aiKeys, s_aiKeys + 1, sizeof s_aiKeys - sizeof s_aiKeys[0]);
    // The move leaves the last key standing twice, so its old place is freed here.
    s_aiKeys[PendingEvents_c_iMaxKeys - 1] = 0;
    return iKey;
}

bool CPendingEvents::IsPending(i32 iKey)
{
    for (i32 key : s_aiKeys) {
        if (key == 0)
            return false;
        if (key == iKey)
            return true;
    }
    return false;
}

bool CPendingEvents::HasAny() { return s_aiKeys[0] != 0; }

void CPendingEvents::Clear() { std::memset(s_aiKeys, 0, sizeof s_aiKeys); }
