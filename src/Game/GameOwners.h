#pragma once
// The owners of the game's data and what each does in the game object's
// lifecycle, one row per owner and loading step: its start hook (run once
// when the game starts, after the first scenes are made), the step whose
// update loads it, its load hook, its release hook (the world's resources,
// freed at shutdown once the scenes are gone) and its shutdown hook (the
// last teardown). Within a step the rows load in row order, and the start
// hooks run in row order; release and shutdown follow their own rank
// columns. The game object walks this table and names none of the owners;
// every hook it runs goes into the lifecycle trace.
//
// Rows are written with designated initialisers, naming only the columns
// they use; a column left out has no hook (no step, rank 0).
#include "core/vyoTypes.h"

constexpr i32 GameOwners_c_iNoStep = -1;

struct GameOwner {
    const char* szName = nullptr;
    void (*Start)() = nullptr;
    // A loading step 0-6, or GameOwners_c_iNoStep.
    i32 iLoadStep = GameOwners_c_iNoStep;
    void (*Load)() = nullptr;
    // Place in the release order: lower ranks release first. Ranks are
    // sparse (10, 20, 30 ...), so a new owner takes a free number between
    // its neighbours and nobody is renumbered; 0: nothing to release.
    i32 iReleaseRank = 0;
    void (*Release)() = nullptr;
    // Place in the shutdown order, sparse as the release ranks; 0: nothing
    // to tear down.
    i32 iShutdownRank = 0;
    void (*Shutdown)() = nullptr;
    // Empties what the owner keeps in memory only, for one game: run when
    // the game state is made and at every new game (which also runs before
    // every load), in row order. Not in the lifecycle trace.
    void (*ClearUnsaved)() = nullptr;
};

namespace GameOwners {

i32 GetRowCount();
const GameOwner& GetRow(i32 i);

// Runs the start hooks, in row order.
void StartAll();
// Runs the load hooks of loading step iStep.
void LoadStep(i32 iStep);
void ReleaseAll();
void ShutdownAll();
// Runs the hooks that empty what is kept in memory only.
void ClearUnsavedAll();

} // namespace GameOwners
