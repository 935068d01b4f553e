#pragma once
// The pets as a part of the house scene: their tick, their place in the
// world draw list, and the player's hand on them — a tap, a lift and a drop.
#include "core/vyoTypes.h"

namespace HouseScenePets {
void Update();
void Queue();
// A press on a pet is the pets' touch: released where it began it is a
// tap; moved, the pet is carried 20 pixels below the finger and dropped
// where the finger lifts.
bool OnMouse(i32 iType, vyoPoint pt);
} // namespace HouseScenePets
