#pragma once
// The animations a behaviour script plays, by key (AnimKeys.inc, made from
// the animation tables), so that a script cannot name one the data lacks.
#include "core/vyoTypes.h"

enum eAnimKey : i32 {
#define ANIM_KEY(key, name) key,
#include "Villagers/Behaviours/AnimKeys.inc"
#undef ANIM_KEY
    eAnimKey_NumberOf
};

namespace AnimKeys {
// The animation's name in the animation table; "" outside the keys.
const char* Name(eAnimKey eKey);
} // namespace AnimKeys
