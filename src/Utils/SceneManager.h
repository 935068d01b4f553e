#pragma once
// The per-frame world draw list: every kind of world object adds one element
// per visible object with a sort key, and the list is drawn back to front by
// calling each element's owner. Also world-to-screen drawing helpers for the
// owners' callbacks.
#include "core/vyoTypes.h"

class vyoImage;
class vyoImageGrid;

// One frame of a full house: 512 placed pieces and a sold one, 37
// villagers, 30 pets, 9 birds, 256 settled flakes and 512 floating effects
// make 1357, and the rest is room for the collectables and the ball.
constexpr i32 SceneManager_c_iMaxElements = 2048;

enum eSceneElement {
    eSceneElement_Item = 1,
    eSceneElement_Bird = 2,
    eSceneElement_Collectable = 3,
    eSceneElement_House = 4,
    eSceneElement_Effect = 5,
    eSceneElement_Villager = 7,
    eSceneElement_Pet = 8,
    eSceneElement_Furniture = 9,
    eSceneElement_Hailstone = 10,
    eSceneElement_Weather = 11,
    eSceneElement_NumberOf = 12,
};

struct SceneElement {
    i32 ownerType;
    i32 ownerIndex;
    i32 key; // (layer << 16) + depth, signed
};

class CSceneManager {
public:
    typedef void (*DrawCallback)(i32 iIndex);

    static void Begin(vyoPoint offset, f32 fScale);
    // A full list drops the element.
    static bool AddElement(i32 iOwnerType, i32 iIndex, i32 iLayer, i32 iDepth);
    static void DrawAll();

    // Each kind of world object names the function that draws its elements;
    // elements of a type without one are skipped.
    static void SetOwnerCallback(i32 iOwnerType, DrawCallback pCallback);

    static f32 GetViewScale() { return sm_fScale; }
    static i32 GetViewPercent() { return sm_iScalePercent; }
    static vyoPoint GetViewOffset() { return sm_offset; }
    static i32 GetElementCount() { return sm_iNumElements; }
    static const SceneElement& GetElement(i32 i) { return sm_elements[i]; }
    static vyoPoint WorldToScreen(vyoPoint p);

    static void DrawImage(vyoImage* pImage, vyoPoint p, f32 fAlpha);
    static void DrawFrame(vyoImageGrid* pGrid, vyoPoint p, i32 iFrame, f32 fAlpha);
    static void DrawFrameTinted(vyoImageGrid* pGrid, vyoPoint p, i32 iFrame, vyoColor color, f32 fAlpha, f32 fZoom);
    static void DrawImageScaled(vyoImage* pImage, vyoPoint p, bool bCentre, f32 fZoom, f32 fAlpha);
    static void DrawGridCell(vyoImageGrid* pGrid, vyoPoint p, i32 iRow, i32 iColumn, f32 fZoom, f32 fAlpha);

private:
    static void SortByKey();

    static SceneElement sm_elements[SceneManager_c_iMaxElements];
    static i32 sm_iNumElements;
    static vyoPoint sm_offset;
    static f32 sm_fScale;
    static i32 sm_iScalePercent;
    static DrawCallback sm_callbacks[eSceneElement_NumberOf];
};
