#pragma once
// The leaves that fall over the house.
class CFallingLeaves {
public:
    // Their images: loaded in the first loading step, freed at shutdown.
    static void LoadImages();
    static void FreeImages();
};
