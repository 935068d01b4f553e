#pragma once
// The item bar's selected item used where the finger comes down in the
// house: the gloves praise and scold, groceries go onto the kitchen table.
// The row asks the bar first, so the bar's own touch row only sees what
// this one leaves.
#include "core/vyoTypes.h"

namespace HouseSceneItems {
bool OnMouse(i32 iType, vyoPoint pt);
// Item iItem used at screen point pt (world point = camera origin + pt).
void UseAt(i32 iItem, vyoPoint pt);
// The kitchen table, where groceries may go (world pixels, edges in).
bool IsOnKitchenTable(vyoPoint ptWorld);
} // namespace HouseSceneItems
