#pragma once
// What both developer editors share: the camera they need, screen to world
// points, and their white texts in the first game font.
#include "core/vyoTypes.h"

namespace EditorCommon {
// Initialises the camera for the screen width unless that was done.
void EnsureCamera();
vyoPoint ToWorld(vyoPoint ptScreen);
bool InView(vyoPoint ptScreen);
void Text(const char* szText, i32 x, i32 y);
void Title(const char* szText);
} // namespace EditorCommon
