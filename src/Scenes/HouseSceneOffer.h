#pragma once
// The rewarded-video offer as a part of the house scene.
#include "core/vyoTypes.h"

class vyoGraphics;

namespace HouseSceneOffer {
void Update();
void Draw(vyoGraphics& g);
// A press on the icon is the offer's until it is released.
bool OnMouse(i32 iType, vyoPoint pt);
void OnActivate(bool bActive);
} // namespace HouseSceneOffer
