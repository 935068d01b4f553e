#pragma once
// The player's hand on the villagers: a press on a villager that moves on
// lifts it, it follows the finger, and where the finger lifts it is put
// down on open ground and does what the room there offers (or strokes the
// pet it was dropped next to).
#include "core/vyoTypes.h"

namespace HouseSceneDrops {
bool OnMouse(i32 iType, vyoPoint pt);
// The slot of the villager in the hand, -1 for none.
i32 Carried();
// Either way the hand empties; whoever hung in it stands where it was.
void OnActivate(bool bActive);
} // namespace HouseSceneDrops
