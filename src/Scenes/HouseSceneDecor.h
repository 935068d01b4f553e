#pragma once
// The furniture in the house scene: the pieces in the world, the decorate
// bar over the house, and the touches that drag pieces out of the bar,
// around the house, back into it or onto the sell corner. While a piece is
// dragged the view stays where it is.
#include "core/vyoTypes.h"

class vyoGraphics;

namespace HouseSceneDecor {
void Update();
void QueueFurniture();
void DrawBar(vyoGraphics& g);
bool OnMouse(i32 iType, vyoPoint pt);
void OnActivate(bool bActive);
} // namespace HouseSceneDecor
