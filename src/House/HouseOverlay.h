#pragma once
// The pictures laid over the house's background: expansions, upgrades, the
// pictures of active house states, and the tutorial tip's picture.
#include "core/vyoTypes.h"

class vyoImage;

// One picture of the overlay list, at a world point (its top-left).
struct HouseOverlaySprite {
    u8 used;
    i32 x;
    i32 y;
    i32 iImage; // an image id
    i32 iFrame;
    f32 fAlpha;
};

class CHouseOverlay {
public:
    static constexpr i32 c_iMaxSprites = 256;

    // The overlay strips: loaded in the first loading step, freed at
    // shutdown.
    static void LoadImages();
    static void FreeImages();
    // Lays out the overlay list again from what the family owns (the last
    // loading step, and after every change to the house).
    static void Rebuild();
    // The pictures of the house states that are on (the end of Rebuild).
    static void AddObjectStates();
    // Draws the overlay list, right after the background tiles.
    static void Draw();

    // The list as Rebuild left it: sprites 0 to GetSpriteCount() - 1.
    static i32 GetSpriteCount();
    static const HouseOverlaySprite& GetSprite(i32 i);
    // How often the list was laid out since the run began; each costs a
    // walk over everything the family owns and every house state.
    static i32 GetRebuildCount();

    // The tutorial tip's picture at world point (x, y), drawn by
    // DrawTipImage until ClearTipImage.
    static void SetTipImage(vyoImage* pImage, i32 x, i32 y);
    static void ClearTipImage();
    static void DrawTipImage();
};
