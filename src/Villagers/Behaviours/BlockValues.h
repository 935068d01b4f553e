#pragma once
// The values the flagged scripts read from their starters' argument
// blocks, checked: blocks come from collectables, furniture placement,
// events and plan steps, so each value is taken only inside the range its
// script can act on.
#include "core/vyoTypes.h"

namespace BlockValues {

// A found collectable kind: one of the two ranges of collections (79-114,
// 134-169). Anything else plans nothing.
bool IsFoundItemKind(i32 iKind);
// A rotation code of a placed piece as 0-3, whatever integer it came as.
i32 Facing(i32 iCode);
// Half of a rectangle's side, never below 0.
i32 HalfSize(i32 iSide);
// The status text a block names, or "Confused" when it names none (0) or
// one the string table lacks.
i32 StatusTextOrConfused(const i32* pBlock);

} // namespace BlockValues
