#pragma once
// The player's hand on the villagers: a press on a villager that moves
// more than 14 px lifts it; it hangs above the finger (the view scrolls
// toward where it hangs) while the status line says what it sees; where
// the finger lifts it is put down (HouseSceneDropRules). A press on the
// ball takes it back into the item bar.
#include "core/vyoTypes.h"

namespace HouseSceneDrops {
bool OnMouse(i32 iType, vyoPoint pt);
// Each tick: the carried villager hangs at the hang point, wherever the
// view has scrolled.
void Update();
// The slot of the villager in the hand, -1 for none.
i32 Carried();
// Where something carried by a finger at screen point pt hangs: above the
// finger, inside the view; the view scrolls toward it.
vyoPoint HangBelow(vyoPoint pt);
// The screen point at which the carried villager hangs.
vyoPoint HangPoint();
// Either way the hand empties; whoever hung in it stands where it was.
void OnActivate(bool bActive);
} // namespace HouseSceneDrops
