#pragma once
// The pictures laid over the house's background: expansions, upgrades and
// the parts of the house drawn above the villagers.
class CHouseOverlay {
public:
    // The overlay strips: loaded in the first loading step, freed at
    // shutdown.
    static void LoadImages();
    static void FreeImages();
    // Lays out the overlay list again from what the family owns (the last
    // loading step, and after every change to the house).
    static void Rebuild();
};
