#pragma once
// Every scene the game object switches between, one row per scene: how it
// is made, reached and deleted, when it is made, its place in the order of
// deletion at shutdown, and the scene that its first activation ends. The
// game object runs its scenes through this table alone; each hook run goes
// into the lifecycle trace.
#include "core/vyoTypes.h"

class vyoScene;

// When a scene is made: a loading step (0-6), or one of these.
constexpr i32 SceneTable_c_iAtStart = -1;
// By its Get, the first time the scene switch asks for it.
constexpr i32 SceneTable_c_iOnFirstUse = -2;
constexpr i32 SceneTable_c_iNever = -3;

// Row keys besides the scene ids of theGameState.h: the align-villager
// scene's id, which no scene switches to, and the splash scene, which has
// no id at all.
constexpr i32 SceneTable_c_iAlignVillager = 4;
constexpr i32 SceneTable_c_iSplash = -1;
// The ends column of a row whose activation ends nothing.
constexpr i32 SceneTable_c_iNoScene = -2;

struct SceneRow {
    i32 iId;
    const char* szName;
    // Null for a scene that its Get makes, or that is never made.
    void (*Create)();
    vyoScene* (*Get)();
    void (*Destroy)();
    i32 iCreatedAt;
    // Place in the order of deletion at shutdown, lower first; sparse
    // (10, 20, 30 ...) and never 0.
    i32 iDestroyRank;
    // The key of the row whose scene the first activation of this one ends.
    i32 iEnds;
};

namespace SceneTable {

i32 GetRowCount();
const SceneRow& GetRow(i32 i);
// The highest scene id a row has; ids above it have no scene.
i32 GetHighestSceneId();

// The scene of scene id iScene; null for an id without a row and for a
// scene not made.
vyoScene* GetScene(i32 iScene);
// Makes the scenes of loading step iCreatedAt (or of the start), in row
// order.
void CreateScenes(i32 iCreatedAt);
// Ends what the first activation of scene iScene ends, when it still
// exists.
void EndScenesReplacedBy(i32 iScene);
// Deletes every scene in its order.
void DestroyAll();
// Sets the loading scene's bar, when the loading scene exists.
void SetLoadingProgress(i32 iPercent);

} // namespace SceneTable
