#pragma once
// The house scene's first parts: the camera the player drags, the
// household and the effects and bubbles over it.
#include "core/vyoTypes.h"

class vyoGraphics;

namespace HouseSceneBasics {
void UpdateCamera();
// Drags the view while a touch moves over the house; the drag is the last
// to be offered a touch, so anything over the house answers first.
bool DragCamera(i32 iType, vyoPoint pt);

void UpdateHousehold();
void QueueHousehold();

void UpdateEffects();
void QueueEffects();
void DrawEffects(vyoGraphics& g);
} // namespace HouseSceneBasics
