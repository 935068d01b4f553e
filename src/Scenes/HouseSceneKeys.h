#pragma once
// The house's keyboard shortcuts for desktop players, reached while no text
// field takes typing: Space pauses and resumes, the digits glide the view
// to nine places of the house, C D F S T press the collection, portrait,
// family tree, store and goals buttons, Escape the menu. K, R and the
// codes 1022-1024 (an island event, a new villager or a ray-catching one,
// an oven fire) act only with the debug setting "HouseDebugKeys" of
// vyo.ini, off by default.
#include "core/vyoTypes.h"

namespace HouseSceneKeys {
bool OnKey(i32 iType, i32 iCode, i32 iChar);
void OnActivate(bool bActive);
// Space: a running game pauses; a paused one resumes at the speed it had
// and the status line is cleared.
void TogglePause();
// For tests: the debug keys on or off until the next activation.
void SetDebugKeys(bool bOn);
} // namespace HouseSceneKeys
