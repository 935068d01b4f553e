#pragma once
// The house scene holds the mouse capture from a touch-down it answered
// itself until the finger lifts, so a drag that leaves the view still
// reaches it. Every touch-up lets go, whoever took the touch-up, so the
// next touch reaches the buttons again.
#include "core/vyoTypes.h"

namespace HouseSceneTouchCapture {
// The house scene takes the capture (when it exists).
void Take();
// The row's touch hook: lets go on a touch-up and takes nothing.
bool OnMouse(i32 iType, vyoPoint pt);
} // namespace HouseSceneTouchCapture
