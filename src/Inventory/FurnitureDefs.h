#pragma once
// The built-in table of every kind of furniture the family can own (item ids
// 430-745; 572-585 are the pets, which the furniture bar carries like
// furniture): its name, image strip, price, unlock level, draw layer, texts,
// the sound it makes when switched on and the effect it shows in use. The
// lookups on the table are CFurnitureManager's (FurnitureManager.h).
#include "core/vyoTypes.h"

constexpr i32 Furniture_c_iFirstId = 430;
constexpr i32 Furniture_c_iLastId = 745;
constexpr i32 Furniture_c_iNumKinds = Furniture_c_iLastId - Furniture_c_iFirstId + 1;
constexpr i32 Furniture_c_iFirstPet = 572;
constexpr i32 Furniture_c_iLastPet = 585;
constexpr i32 Furniture_c_iRotations = 4;

struct FurnitureDefinition {
    i32 id;
    // The identifier name, unique in the table.
    const char* szName;
    // The image table id of the strip: 2 or 4 frames, one per rotation; the
    // pets share the pet grid.
    i32 image;
    i32 price;
    // Family-tree generations needed before the piece is offered (0-9).
    i32 level;
    // The draw layer in the world draw list: 0 patios, 1 pools, 3 rugs and
    // mats, 5 most furniture, 6 small items and decorations.
    i32 layer;
    i32 nameText;
    i32 descText;
    i32 reserved;
    // Played when the piece is switched on; 0 or -1: none.
    i32 switchOnSound;
    // Per rotation: the floating effect shown while in use (0 none) and its
    // offset from the piece's aligned position.
    i32 useEffect[Furniture_c_iRotations];
    i32 useEffectX[Furniture_c_iRotations];
    i32 useEffectY[Furniture_c_iRotations];
    // The effect's loop count when it is restarted; 0 means 1.
    i32 effectRepeat;
};

class CFurnitureDefs {
public:
    static const FurnitureDefinition* GetRows() { return sm_rows; }
    static i32 GetRowCount() { return Furniture_c_iNumKinds; }

private:
    static const FurnitureDefinition sm_rows[Furniture_c_iNumKinds];
};
