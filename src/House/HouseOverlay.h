#pragma once
// The pictures laid over the house's background: expansions, upgrades, the
// pictures of active house states, and the tutorial tip's picture.
#include "core/vyoTypes.h"

class vyoImage;

class CHouseOverlay {
public:
    // The overlay strips: loaded in the first loading step, freed at
    // shutdown.
    static void LoadImages();
    static void FreeImages();
    // Lays out the overlay list again from what the family owns (the last
    // loading step, and after every change to the house).
    static void Rebuild();
    // Draws the overlay list, right after the background tiles.
    static void Draw();

    // The tutorial tip's picture at world point (x, y), drawn by
    // DrawTipImage until ClearTipImage.
    static void SetTipImage(vyoImage* pImage, i32 x, i32 y);
    static void ClearTipImage();
    static void DrawTipImage();
};
