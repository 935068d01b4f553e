// The overlay list's rules: what the family bought, what is left to build,
// the socks, the puddles, the kitchen's trash and food, and the pictures of
// the house states that are on. The list is laid out anew each time, never
// edited, so every rule reads the house as it is now.
#include "Achievements/Achievement.h"
#include "Inventory/ItemIds.h"
#include "Game/FoodSupply.h"
#include "Game/GameRecord.h"
#include "Game/theGameState.h"
#include "House/Environment.h"
#include "House/HouseOverlay.h"
#include "House/HouseOverlayList.h"
#include "Inventory/Inventory.h"
#include "Utils/ImageIds.h"

namespace {
using HouseOverlayList::Add;

// A group of items of which one look is shown. Images run parallel to items: owning iFirstItem + 2
// shows iFirstImage + 2. With none owned iDefaultImage is shown, or nothing when that is negative.
struct StyleRow {
    i16 iFirstItem;
    i16 iLastItem;
    i16 iFirstImage;
    i16 x;
    i16 y;
    i16 iDefaultImage;
};
constexpr StyleRow c_aStyles[] = {
#define KH_OVERLAY_STYLE(first, last, image, x, y, otherwise) {first, last, image, x, y, otherwise},
#include "House/HouseOverlayRows.inc"
#undef KH_OVERLAY_STYLE
};
// Index into c_aStyles of the row the shower curtain is matched to; the row order in the include
// file must keep to it.
constexpr i32 c_iBathroomStyle = 0;

// The picture stands for the unfinished area, so it is shown until iItem is owned and the state
// iBuildState is off.
struct ExpansionRow {
    i16 iItem;
    i16 iBuildState;
    i16 iImage;
    i16 x;
    i16 y;
};
constexpr ExpansionRow c_aExpansions[] = {
#define KH_OVERLAY_EXPANSION(item, state, image, x, y) {item, state, image, x, y},
#include "House/HouseOverlayRows.inc"
#undef KH_OVERLAY_EXPANSION
};

// Shown when iItem and iAlso are owned and iNot is not; a negative id drops that condition.
struct UpgradeRow {
    i16 iItem;
    i16 iAlso;
    i16 iNot;
    i16 iImage;
    i16 x;
    i16 y;
};
constexpr UpgradeRow c_aUpgrades[] = {
#define KH_OVERLAY_UPGRADE(item, also, without, image, x, y) {item, also, without, image, x, y},
#include "House/HouseOverlayRows.inc"
#undef KH_OVERLAY_UPGRADE
};

enum eWhen : u8 { eWhen_On, eWhen_Off, eWhen_OffWithBathroom2 };
enum eWhat : u8 { eWhat_Plain, eWhat_Fridge, eWhat_Groceries, eWhat_Petals, eWhat_Curtain };

// iState and iOrState count as on when either is; a negative iOrState means there is no second
// state. What the image, frame and point mean depends on what, see AddStateRow.
struct StateRow {
    i8 iState;
    i8 iOrState;
    eWhen when;
    eWhat what;
    i16 iImage;
    i16 iFrame;
    i16 x;
    i16 y;
};
constexpr StateRow c_aPuddles[] = {
#define KH_OVERLAY_PUDDLE(state, orState, when, what, image, frame, x, y) \
    {state, orState, eWhen_##when, eWhat_##what, image, frame, x, y},
#include "House/HouseOverlayRows.inc"
#undef KH_OVERLAY_PUDDLE
};
constexpr StateRow c_aObjectStates[] = {
#define KH_OVERLAY_STATE(state, orState, when, what, image, frame, x, y) \
    {state, orState, eWhen_##when, eWhat_##what, image, frame, x, y},
#include "House/HouseOverlayRows.inc"
#undef KH_OVERLAY_STATE
};

constexpr i32 c_iBathroom2 = eItem_ExpansionBathroom2;
constexpr i32 c_iSuperFridge = eItem_KitchenSuperFridge;
// The sock count lives in this game flag's value.
constexpr i32 c_iSockFlag = 20;
// The least sock count of each frame of the pile.
constexpr i32 c_aSockFrameFrom[] = {1, 5, 10, 15, 25, 30};
constexpr vyoPoint c_ptSocks{607, 1434};
constexpr vyoPoint c_ptTrash{1048, 1231};
constexpr vyoPoint c_aGrocerySlot[CEnvironment::c_iNumGrocerySlots] = {
    {1260, 1208}, {1251, 1214}, {1244, 1220}, {1235, 1227}};
// Frames 0 to 2 show the plain fridge and 3 to 5 the super fridge, by rising fill.
constexpr i32 c_iSuperFridgeFrames = 3;

bool Owned(i32 iItem) { return CInventory::IsOwned(iItem); }

// The index of the first owned item of the row's group, -1 for none.
i32 StyleIndex(const StyleRow& r)
{
    // When several items of a group are owned, the lowest id decides the look.
    for (i32 i = r.iFirstItem; i <= r.iLastItem; ++i)
        if (Owned(i))
            return i - r.iFirstItem;
    return -1;
}

void AddStyles()
{
    for (const StyleRow& r : c_aStyles) {
        const i32 iIndex = StyleIndex(r);
        const i32 iImage = iIndex >= 0 ? r.iFirstImage + iIndex : r.iDefaultImage;
        if (iImage >= 0)
            Add(iImage, 0, r.x, r.y);
    }
}

void AddUnfinishedAreas()
{
    i32 iFinished = 0;
    for (const ExpansionRow& r : c_aExpansions) {
        if (Owned(r.iItem) && !CEnvironment::IsStateOn(static_cast<HouseStateId>(r.iBuildState)))
            ++iFinished;
        else
            Add(r.iImage, 0, r.x, r.y);
    }
    // Counts against the table's own length, so a new expansion row also becomes a condition of
    // the achievement. The call is repeated on each layout while all areas are finished.
    if (iFinished == (i32)(sizeof c_aExpansions / sizeof c_aExpansions[0]))
        CAchievement::SetComplete(eAchievement_RestoredHouse);
}

void AddSocks()
{
    const i32 iSocks = theGameState::Instance()->Flag(c_iSockFlag).value;
    // Each threshold reached moves one frame on, which needs the thresholds in rising order. With
    // 12 socks 1, 5 and 10 are reached, giving frame 2; with none the frame stays -1 and no pile
    // is drawn.
    i32 iFrame = -1;
    for (i32 iFrom : c_aSockFrameFrom)
        if (iSocks >= iFrom)
            ++iFrame;
    if (iFrame >= 0)
        Add(eImage_SockPileStrip, iFrame, c_ptSocks.x, c_ptSocks.y);
}

void AddUpgrades()
{
    for (const UpgradeRow& r : c_aUpgrades) {
        const bool bShown = (r.iItem < 0 || Owned(r.iItem)) && (r.iAlso < 0 || Owned(r.iAlso)) &&
                            (r.iNot < 0 || !Owned(r.iNot));
        if (bShown)
            Add(r.iImage, 0, r.x, r.y);
    }
}

void AddKitchen()
{
    if (theGameState::Instance()->Flag(eGameFlag_Trash).set)
        Add(eImage_KitchenGarbageFull, 0, c_ptTrash.x, c_ptTrash.y);
    // The two pictures add up: 500 to 999 food shows the cans alone, 1000 or more shows the breads
    // as well.
    const i32 iFood = CFoodSupply::GetFoodCount();
    if (iFood > 999)
        Add(eImage_Breads, 0, 1239, 1090);
    if (iFood > 499)
        Add(eImage_Cans, 0, 1126, 1117);
}

i32 FridgeFrame()
{
    const i32 iFood = CFoodSupply::GetFoodCount();
    // 100 food is still fill 0, 101 to 999 is fill 1 and 1000 is fill 2. With the super fridge
    // 1000 food gives frame 2 + 3 = 5.
    const i32 iFill = iFood <= 100 ? 0 : (iFood < 1000 ? 1 : 2);
    return Owned(c_iSuperFridge) ? iFill + c_iSuperFridgeFrames : iFill;
}

bool RowApplies(const StateRow& r)
{
    const bool bOn = CEnvironment::IsStateOn(static_cast<HouseStateId>(r.iState)) ||
                     (r.iOrState >= 0 && CEnvironment::IsStateOn(static_cast<HouseStateId>(r.iOrState)));
    switch (r.when) {
    case eWhen_On:
        return bOn;
    case eWhen_Off:
        return !bOn;
    case eWhen_OffWithBathroom2:
        return !bOn && Owned(c_iBathroom2);
    }
    // Reached only by a when outside the enum; such a row is not shown.
    return false;
}

void AddStateRow(const StateRow& r)
{
    switch (r.what) {
    case eWhat_Plain:
        Add(r.iImage, r.iFrame, r.x, r.y);
        break;
    case eWhat_Fridge:
        Add(r.iImage, FridgeFrame(), r.x, r.y);
        break;
    case eWhat_Groceries:
        for (i32 i = 0; i < CEnvironment::c_iNumGrocerySlots; ++i) {
            // The slot's value is the frame to draw and -1 marks an empty slot. The places come
            // from c_aGrocerySlot, so the row's own frame and point are not used.
            const i32 iPicture = CEnvironment::GetGrocerySlot(i);
            if (iPicture != -1)
                Add(r.iImage, iPicture, c_aGrocerySlot[i].x, c_aGrocerySlot[i].y);
        }
        break;
    case eWhat_Petals: {
        // x in the low and y in the high half; a value never set (-1) puts
        // them at (-1, -1), out of sight.
        const u64 uPoint = (u64)CEnvironment::GetStateValue(r.iState);
        // Going through u32 keeps the bits of each half, so a negative coordinate comes back
        // negative.
        Add(r.iImage, 0, (i32)(u32)uPoint, (i32)(u32)(uPoint >> 32));
        break;
    }
    case eWhat_Curtain: {
        // The closed curtain matches the bathroom's style.
        const i32 iStyle = StyleIndex(c_aStyles[c_iBathroomStyle]);
        // The style index counts on from the blue curtain, so the closed curtain images must
        // follow the item order of the bathroom group. Without an owned style the row's own image
        // is used.
        Add(iStyle >= 0 ? eImage_ShowerCurtainClosedBlue + iStyle : r.iImage, 0, r.x, r.y);
        break;
    }
    }
}

// Taking the array by reference lets N follow the table's length. Rows are added in table order,
// which is also their drawing order.
template <i32 N>
void AddStateRows(const StateRow (&rows)[N])
{
    for (const StateRow& r : rows)
        if (RowApplies(r))
            AddStateRow(r);
}
} // namespace

// The order of the steps is the order of drawing, so moving one changes what covers what: object
// states lie over everything else. They are also the first to be dropped when the list is full.
// Clear must come first, or the old sprites would stay and the new ones pile up behind them.
void CHouseOverlay::Rebuild()
{
    HouseOverlayList::Clear();
    AddStyles();
    AddUnfinishedAreas();
    AddSocks();
    AddStateRows(c_aPuddles);
    AddUpgrades();
    AddKitchen();
    AddObjectStates();
}

// Appends without clearing, so a call outside Rebuild would add the same pictures a second time.
void CHouseOverlay::AddObjectStates() { AddStateRows(c_aObjectStates); }
