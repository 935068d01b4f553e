#pragma once
// String ids, named by the string table's keys.
#include "core/vyoTypes.h"

enum StringId : i32 {
    eString_None = 0,
#define KH_STRING(id, key, text) key = id,
#define KH_STRING_AGAIN(id, key, text)
#include "Utils/StringTable.inc"
#include "Villagers/Behaviours/BehaviorTexts.inc"
#undef KH_STRING
#undef KH_STRING_AGAIN
};

constexpr i32 StringTable_c_iMaxId = 2958;
// The behaviours' own doing texts follow the game's ids.
constexpr i32 StringTable_c_iFirstDoingText = 3000;
