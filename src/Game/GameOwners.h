#pragma once
// The owners of the game's data and what each does in the game object's
// lifecycle, one row per owner and loading step: the step whose update
// loads it, its load hook, its release hook (the world's resources, freed
// at shutdown once the scenes are gone) and its shutdown hook (the last
// teardown). Within a step the rows load in row order; release and shutdown
// follow their own rank columns. The game object walks this table and names
// none of the owners; every hook it runs goes into the lifecycle trace.
#include "core/vyoTypes.h"

constexpr i32 GameOwners_c_iNoStep = -1;

struct GameOwner {
    const char* szName;
    // A loading step 0-6, or GameOwners_c_iNoStep.
    i32 iLoadStep;
    void (*Load)();
    // Place in the release order, from 1; 0: nothing to release.
    i32 iReleaseRank;
    void (*Release)();
    // Place in the shutdown order, from 1; 0: nothing to tear down.
    i32 iShutdownRank;
    void (*Shutdown)();
};

namespace GameOwners {

i32 GetRowCount();
const GameOwner& GetRow(i32 i);

// Runs the load hooks of loading step iStep.
void LoadStep(i32 iStep);
void ReleaseAll();
void ShutdownAll();

} // namespace GameOwners
