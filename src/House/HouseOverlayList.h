#pragma once
// The overlay list itself, shared by the rules that fill it and the code
// that draws it.
#include "House/HouseOverlay.h"

namespace HouseOverlayList {
// Empties the list and counts one more layout.
void Clear();
// Appends a sprite at the first free entry; a full list takes nothing.
void Add(i32 iImage, i32 iFrame, i32 x, i32 y);
} // namespace HouseOverlayList
