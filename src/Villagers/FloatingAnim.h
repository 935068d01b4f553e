#pragma once
// The short-lived effects started at points of the house world: sparkles,
// splashes, steam, smoke and the like.
class CFloatingAnim {
public:
    // Their strips: loaded in the first loading step, freed at shutdown.
    static void LoadImages();
    static void FreeImages();
};
