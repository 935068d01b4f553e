#pragma once
// Where the game state and the scenes meet the house: the camera's placing
// and scrolling, the content map's reload and the opening of expansions,
// and the game state as the house code sees it. Every camera call of the
// game object and the game state goes through here.
#include "core/vyoTypes.h"

namespace HouseLink {

// Answers the house's questions (data path, screen width, silent flag, and
// of the saved game the day-night swap, the trash and the life-event
// messages) from theGameState; Remove restores the house's own defaults.
void InstallGameState();
void RemoveGameState();

// The camera's origin becomes pt, held inside the world.
void PutCamera(vyoPoint pt);
// A fresh camera for the screen width, put at pt, held inside the world and
// at rest (a new game).
void ResetCamera(vyoPoint pt);
// Moves the view by a finger's movement on the screen: the world follows
// the finger, so the origin moves the other way.
void DragCamera(vyoPoint ptFrom, vyoPoint ptTo);
void UpdateCamera();
vyoPoint CameraOrigin();

// Reads "cmap.dat" again: every expansion is closed.
void ReloadContentMap();
void ReplaceTerrain(i32 iFrom, i32 iTo, bool bBlocking, bool bClearRoom, i32 iRoom, i32 iObject);

} // namespace HouseLink
