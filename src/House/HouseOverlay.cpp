// The overlay list, its pictures and the tutorial tip's picture. The list is
// laid out by the rules (HouseOverlayRules.cpp) and drawn here every frame.
#include "House/HouseOverlay.h"
#include "Game/HouseLink.h"
#include "House/HouseOverlayList.h"
#include "Utils/ImageManager.h"
#include "graphics/vyoGraphics.h"

namespace {
struct TipImage {
    vyoImage* pImage = nullptr;
    i32 x = 0;
    i32 y = 0;
};

// Entries 0 to iCount - 1 are live. The tip stands apart from the sprites, so laying out the list
// anew leaves it in place.
struct OverlayList {
    HouseOverlaySprite sprites[CHouseOverlay::c_iMaxSprites] = {};
    i32 iCount = 0;
    i32 iRebuilds = 0;
    TipImage tip;
    bool bLoaded = false;
};
OverlayList s_list;

// The images the overlays use, as runs of ids: loaded once, kept for the
// run. A few (the barbecue meat, the small collectables, the purifier) are
// loaded with them for the pieces that draw them elsewhere.
struct IdRun {
    i32 iFirst;
    i32 iLast;
};
// Both ends of a run are loaded, and a single image is a run with equal ends. The runs follow the
// numeric order of the image ids, so an id inserted inside a run is loaded too.
constexpr IdRun c_aLoaded[] = {{eImage_AntPuzzleOrangePeel, eImage_CinnamonBowl},
                               {eImage_FoodWork1, eImage_RedLight},
                               {eImage_Breads, eImage_RosepetalsOnBed},
                               {eImage_SockPileStrip, eImage_SockPileStrip},
                               {eImage_Carrying, eImage_Carrying},
                               {eImage_CollectablesSmall, eImage_CollectablesSmall},
                               {eImage_Toolbox, eImage_Toolbox},
                               {eImage_AirPurifier, eImage_Puddles},
                               {eImage_InventoryItems, eImage_InventoryItems}};

// Loading and freeing share this walk, so the same ids are released as were fetched.
template <typename F>
void ForEachLoaded(F f)
{
    for (const IdRun& r : c_aLoaded)
        for (i32 i = r.iFirst; i <= r.iLast; ++i)
            f(i);
}
} // namespace

void HouseOverlayList::Clear()
{
    // Entries past iCount are unused already, so only the live ones need their mark cleared.
    for (i32 i = 0; i < s_list.iCount; ++i)
        s_list.sprites[i].used = 0;
    s_list.iCount = 0;
    ++s_list.iRebuilds;
}

void HouseOverlayList::Add(i32 iImage, i32 iFrame, i32 x, i32 y)
{
    // Sprites are kept in the order they are added, so when the list is full the latest ones are
    // lost.
    if (s_list.iCount >= CHouseOverlay::c_iMaxSprites)
        return;
    s_list.sprites[s_list.iCount++] = HouseOverlaySprite{1, x, y, iImage, iFrame, 1.0f};
}

void CHouseOverlay::LoadImages()
{
    if (s_list.bLoaded)
        return;
    ForEachLoaded([](i32 iId) { CImageManager::Instance()->GetImage(iId); });
    s_list.bLoaded = true;
}

void CHouseOverlay::FreeImages()
{
    if (!s_list.bLoaded)
        return;
    ForEachLoaded([](i32 iId) { CImageManager::Instance()->Release(iId, false); });
    s_list.bLoaded = false;
}

void CHouseOverlay::Draw()
{
    const vyoPoint origin = HouseLink::CameraOrigin();
    CImageManager* pImages = CImageManager::Instance();
    // List order is drawing order: a later sprite covers an earlier one where they overlap.
    for (i32 i = 0; i < s_list.iCount; ++i) {
        const HouseOverlaySprite& s = s_list.sprites[i];
        // World point less camera origin gives the screen point: x 607 with the origin at 500 is
        // drawn at 107. A negative frame is drawn as frame 0.
        pImages->DrawFrameScaled(s.iImage, s.iFrame < 0 ? 0 : s.iFrame, s.x - origin.x, s.y - origin.y, 100, s.fAlpha);
    }
}

i32 CHouseOverlay::GetSpriteCount() { return s_list.iCount; }

const HouseOverlaySprite& CHouseOverlay::GetSprite(i32 i)
{
    // An index out of range gets this zeroed sprite, whose used is 0, so the returned reference is
    // valid for every i.
    static const HouseOverlaySprite c_unused = {};
    return i >= 0 && i < s_list.iCount ? s_list.sprites[i] : c_unused;
}

i32 CHouseOverlay::GetRebuildCount() { return s_list.iRebuilds; }

// Only the pointer is kept and nothing here releases it, so the image must stay alive until
// ClearTipImage or the next SetTipImage.
void CHouseOverlay::SetTipImage(vyoImage* pImage, i32 x, i32 y) { s_list.tip = TipImage{pImage, x, y}; }
void CHouseOverlay::ClearTipImage() { s_list.tip = TipImage{}; }

void CHouseOverlay::DrawTipImage()
{
    vyoGraphics* pGraphics = vyoGraphics::Instance();
    if (!s_list.tip.pImage || !pGraphics)
        return;
    const vyoPoint origin = HouseLink::CameraOrigin();
    pGraphics->DrawImage(s_list.tip.pImage, s_list.tip.x - origin.x, s_list.tip.y - origin.y);
}
