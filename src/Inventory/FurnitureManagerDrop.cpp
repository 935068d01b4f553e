// Letting go of a piece: selling it in the sell corner, finding it a spot
// (a square spiral from where it was dropped), placing it for good, and
// what a new piece brings (achievements, the family coming to look).
#include "Inventory/FurnitureManager.h"
#include "Inventory/FurnitureManagerParts.h"
#include "Inventory/ItemIds.h"
#include "Achievements/Achievement.h"
#include "Game/Bank.h"
#include "House/Camera.h"
#include "House/ContentMap.h"
#include "NPC/PetManager.h"
#include "TutorialTips/TutorialTip.h"
#include "Utils/AnalyticsManager.h"
#include "Utils/StringIds.h"
#include "Villagers/Villager.h"
#include "Villagers/VillagerManager.h"
#include <algorithm>

namespace {

FurnitureManagerState& S() { return FurnitureState::Get(); }

constexpr i32 c_iHouseholdSlots = 30;
constexpr i32 c_iMinLookSide = 80;
// The spiral gives up once every cell of the grid was tried, or once its
// legs are so long that no start a drag can reach is still short of the
// grid.
constexpr i32 c_iMaxSpiralLeg = 4 * ContentMap_c_iSize;

struct PlacementAward {
    i32 iFirst, iLast;
    AchievementId iAchievement;
};
constexpr PlacementAward c_awards[] = {
    {eItem_BBQPair, eItem_BBQPairRed, eAchievement_BoughtGrill},            // the grills
    {eItem_PoolChildrensStd, eItem_PoolLargeStd, eAchievement_BoughtPool}, // the pools
    {eItem_AntiqueRadioStd, eItem_AntiqueRadioStd, eAchievement_BoughtRadio},
    {eItem_IpodSpeakersStd, eItem_IpodSpeakersStd, eAchievement_BoughtRadio},
    {eItem_AquariumStd, eItem_AquariumStd, eAchievement_BoughtFishTank},
    {eItem_FishBowlStd, eItem_FishBowlStd, eAchievement_BoughtFishTank},
    {eItem_PinballStd, eItem_PinballStd, eAchievement_BoughtPinball},
    {eItem_WallPainting1Std, eItem_WallPainting4Std, eAchievement_BoughtPaintings}, // the wall paintings
};

void Sell(FurnitureManagerState& s, FurnitureRecord& r)
{
    s.iSoldId = r.mId;
    s.iSoldFrame = 0;
    s.ptSold = vyoPoint(r.x, std::max(r.y, Furniture_c_rcSellArea.y1));
    const i32 iAmount = CFurnitureManager::GetSellPrice(r.mId);
    CBank::AddCoins(false, (f32)iAmount);
    CAnalyticsManager::SellItem(r.mId, iAmount);
    CFurnitureManager::MoveRecord(s.iDragged, -1);
    s.aRecords[--s.iRecordCount] = FurnitureRecord();
    FurnitureParts::EndDrag();
}

// Tries the cells of a square spiral around (x / 8, y / 8): the cell itself,
// then one right, one down, two left, two up, three right... Cells outside
// the grid are passed over without counting. The piece ends on the first
// cell where it fits outside the sell corner; false when none.
bool SpiralSearch(FurnitureRecord& r)
{
    static constexpr i32 c_dirs[4][2] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
    // The same test as CanPlaceAt, with the strip and view looked up once
    // for all the cells.
    const FurnitureStrip strip = FurnitureParts::StripOf(r.mId);
    const FootprintView* pView = FurnitureParts::ViewOf(r);
    i32 iColumn = r.x / 8, iRow = r.y / 8;
    i32 iTried = 0;
    auto tryCell = [&]() {
        if (iRow < 0 || iRow >= ContentMap_c_iSize || iColumn < 0 || iColumn >= ContentMap_c_iSize)
            return false;
        ++iTried;
        r.x = iColumn * 8;
        r.y = iRow * 8;
        // The sell corner takes any piece without asking the map: it is a
        // place to sell, not a spot to stand on.
        bool bOverSellArea = false;
        return FurnitureParts::PlacementTest(strip, pView, vyoPoint(r.x, r.y), bOverSellArea) && !bOverSellArea;
    };
    if (tryCell())
        return true;
    for (i32 iLeg = 1; iLeg <= c_iMaxSpiralLeg; ++iLeg)
        for (i32 iTurn = 0; iTurn < 2; ++iTurn) {
            const i32* d = c_dirs[(2 * (iLeg - 1) + iTurn) % 4];
            for (i32 k = 0; k < iLeg; ++k) {
                iColumn += d[0];
                iRow += d[1];
                if (tryCell())
                    return true;
                if (iTried >= ContentMap_c_iCells)
                    return false;
            }
        }
    return false;
}

// The camera eases to show a piece that came to rest out of view.
void BringIntoView(const FurnitureRecord& r)
{
    const FurnitureStrip strip = FurnitureParts::StripOf(r.mId);
    const vyoPoint centre(r.x + strip.iWidth / 2, r.y + strip.iHeight / 2);
    if (Camera.IsInView(centre))
        return;
    const vyoPoint origin = Camera.GetOrigin();
    Camera.CenterOn(centre, false);
    Camera.ClampToWorld();
    const vyoPoint target = Camera.GetOrigin();
    Camera.SetOrigin(origin);
    Camera.Stop();
    Camera.MoveToward(target);
}

// Finds the piece a spot when it was let go where it cannot stand. False
// when the whole grid has none: a piece from the house then goes back to
// where it was picked up, snapped like any other.
bool FindSpot(FurnitureManagerState& s, FurnitureRecord& r)
{
    if (s.bPlacementValid)
        return true;
    const bool bFound = SpiralSearch(r);
    s.bOverSellArea = false;
    if (!bFound) {
        r.x = s.ptDragStart.x;
        r.y = s.ptDragStart.y;
    }
    r.x = r.x / 8 * 8;
    r.y = r.y / 8 * 8;
    BringIntoView(r);
    s.bPlacementValid = true;
    return bFound;
}

// A piece from the bar with no spot anywhere goes back to its cell.
void ReturnToBar(FurnitureManagerState& s, i32 iBarIndex)
{
    FurnitureRecord& r = s.aRecords[s.iDragged];
    r.uFlags &= ~(u32)(eFurnitureFlag_Placed | eFurnitureFlag_New);
    r.x = s.ptDragStart.x;
    r.y = s.ptDragStart.y;
    CFurnitureManager::MoveRecord(s.iDragged, iBarIndex);
    FurnitureParts::EndDrag();
    CFurnitureManager::UpdateBarLayout(false);
}

void PlaceForGood(FurnitureManagerState& s, i32 iIndex)
{
    FurnitureRecord& r = s.aRecords[iIndex];
    CFurnitureManager::StampInMap(iIndex);
    s.bSelected = false;
    s.iSelected = -1;
    if (r.uFlags & eFurnitureFlag_New)
        CFurnitureManager::AwardPlacement(r.mId);
    CFurnitureManager::ShowToFamily(iIndex);
    r.uFlags &= ~(u32)eFurnitureFlag_New;
    CAnalyticsManager::SetMessageTag("furniturePlaced");
}

vyoRect LookArea(const FurnitureRecord& r)
{
    const FurnitureStrip strip = FurnitureParts::StripOf(r.mId);
    const i32 w = strip.iWidth, h = strip.iHeight, x = r.x, y = r.y;
    const bool bLeft = r.iRotation == 1 || r.iRotation == 3;
    const bool bUp = r.iRotation == 2 || r.iRotation == 3;
    vyoRect rc{bLeft ? x - w / 2 : x + w / 2, bUp ? y - h / 3 : y + 2 * h / 3, bLeft ? x + w / 2 : x + 3 * w / 2,
               bUp ? y + 2 * h / 3 : y + 5 * h / 3};
    rc.x2 = std::max(rc.x2, rc.x1 + c_iMinLookSide);
    rc.y2 = std::max(rc.y2, rc.y1 + c_iMinLookSide);
    return rc;
}

} // namespace

i32 CFurnitureManager::GetSellPrice(i32 iItem) { return GetPrice(iItem) * Furniture_c_iSellPercent / 100; }

void CFurnitureManager::DropFurniture()
{
    FurnitureManagerState& s = S();
    FurnitureRecord* pDragged = s.bDragging ? FurnitureParts::RecordAt(s.iDragged) : nullptr;
    if (s.bOverSellArea && pDragged) {
        Sell(s, *pDragged);
        return;
    }
    if (!pDragged) {
        if (!s.bSelected || !FurnitureParts::RecordAt(s.iSelected))
            return;
        s.iDragged = s.iSelected;
    }
    FurnitureRecord* p = &s.aRecords[s.iDragged];
    const bool bPet = FurnitureParts::IsPetId(p->mId);
    if (bPet && CPetManager::CountPets() >= CPetManager::c_iMaxPets) {
        s.bDragging = false;
        p->x = s.ptDragStart.x;
        p->y = s.ptDragStart.y;
        s.iDragged = -1;
        s.bPlacementValid = false;
        return;
    }
    const bool bFromBar = !p->IsPlaced();
    const i32 iBarIndex = s.iDragged;
    MoveRecord(s.iDragged, -1);
    s.iSelected = s.iDragged = s.iRecordCount - 1;
    p = &s.aRecords[s.iDragged];
    if (bFromBar)
        p->uFlags |= eFurnitureFlag_New;
    p->uFlags |= eFurnitureFlag_Placed;
    if (!bPet && !FindSpot(s, *p) && bFromBar) {
        ReturnToBar(s, iBarIndex);
        return;
    }
    if (bPet && p->aUsers[0] == -1)
        p->aUsers[0] = CPetManager::AddPet(p->mId, p->x, p->y);
    if (s.bDragging) {
        if (bPet) {
            s.bSelected = false;
            s.iSelected = -1;
        } else {
            ShowRotationArrows();
        }
    } else {
        PlaceForGood(s, s.iSelected);
    }
    s.bDragging = false;
    s.iDragged = -1;
    UpdateBarLayout(false);
}

void CFurnitureManager::AwardPlacement(i32 iItem)
{
    for (const PlacementAward& a : c_awards)
        if (iItem >= a.iFirst && iItem <= a.iLast)
            CAchievement::AddProgress(a.iAchievement, 1);
}

void CFurnitureManager::ShowToFamily(i32 iIndex)
{
    const FurnitureRecord* p = FurnitureParts::RecordAt(iIndex);
    if (!p)
        return;
    const bool bNew = (p->uFlags & eFurnitureFlag_New) != 0;
    if (bNew && p->mId == eItem_CouchTrashedBeigeStd)
        CTutorialTip::Queue(eTTipInfo26, 0, false);
    static constexpr i32 c_facing[Furniture_c_iRotations] = {3, 0, 2, 1};
    const vyoRect rc = LookArea(*p);
    const i32 iRotation = p->iRotation >= 0 && p->iRotation < Furniture_c_iRotations ? p->iRotation : 0;
    const i32 block[8] = {rc.x1, rc.y1, rc.x2, rc.y2, c_facing[iRotation], 0, 0, 0};
    for (i32 i = 0; i < c_iHouseholdSlots; ++i) {
        CVillager& v = CVillagerManager::GetVillager(i);
        const bool bIdle = v.m_aActions[0].kind == eAction_None;
        if (!v.IsPresent() || !v.IsLiving() || (!bNew && !bIdle))
            continue;
        CVillagerPlans::Clear(v, v, false);
        v.SetBehavior(eBehavior_WatchStuffGetArranged, block);
    }
}
