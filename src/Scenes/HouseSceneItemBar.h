#pragma once
// The item bar as a part of the house scene: drawn over the house, offered
// touches before the house itself, and its selection dropped when the scene
// goes inactive.
#include "core/vyoTypes.h"

class vyoGraphics;

namespace HouseSceneItemBar {
void Draw(vyoGraphics& g);
bool Touch(i32 iType, vyoPoint pt);
void Activate(bool bActive);
} // namespace HouseSceneItemBar
