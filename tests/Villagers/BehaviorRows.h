#pragma once
// The behaviour table's rows as the tests read them, the ids the table
// leaves without a script, and the ids whose script takes the starter's
// argument block.
#include "Utils/StringIds.h"
#include "Villagers/Behaviors.h"
#include <algorithm>

struct BehaviorRow {
    i32 id;
    const char* szKey;
    const char* szScript;
    u32 flags;
    const char* szGroup;
    i32 iText; // the usual doing text's string id, 0 for none
};

inline constexpr BehaviorRow c_behaviorRows[] = {
#define BEHAVIOUR(id, key, script, flags, group, text) {id, #key, #script, flags, #group, text},
#include "Villagers/Behaviours/BehaviorTable.inc"
#undef BEHAVIOUR
};

inline constexpr i32 c_emptyBehaviorIds[] = {7, 8, 9, 10, 14, 15, 16, 107, 177, 178, 179, 180, 184, 185, 186,
                                             187, 197, 198, 199, 200, 367, 370, 371};
inline constexpr i32 c_blockBehaviorIds[] = {45, 46, 47, 48, 49, 346, 361, 362, 363, 364, 369, 372, 388};
static_assert(vyoCountOf(c_emptyBehaviorIds) == 23 && vyoCountOf(c_blockBehaviorIds) == 13);

template <size_t N>
bool ContainsId(const i32 (&ids)[N], i32 iId)
{
    return std::find(ids, ids + N, iId) != ids + N;
}
