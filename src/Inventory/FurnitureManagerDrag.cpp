// Picking pieces up and dragging them: the hit test on the placed pieces,
// the rotation arrows, lifting a piece out of the map (its users sent
// away), the placement test while it moves, and putting it back into the
// bar.
#include "Inventory/FurnitureManager.h"
#include "Inventory/FurnitureManagerParts.h"
#include "House/Camera.h"
#include "House/ContentMap.h"
#include "NPC/Pet.h"
#include "NPC/PetManager.h"
#include "Utils/Platform.h"
#include "Utils/StatusLine.h"
#include "Villagers/Villager.h"
#include "Villagers/VillagerManager.h"
#include "graphics/vyoImageGrid.h"
#include <cstdlib>

namespace {

FurnitureManagerState& S() { return FurnitureState::Get(); }

constexpr i32 c_iHouseholdSlots = 30;
constexpr i32 c_iArrowWidth = 47;
constexpr i32 c_iArrowHeight = 64;
constexpr i32 c_iLift = 60;
constexpr i32 c_iPhoneLift = 90;
// A piece at or above this screen line hangs over the bar.
constexpr i32 c_iOverBarBottom = 84;
constexpr i32 c_iFarAbove = -1000;

vyoPoint CameraOrigin() { return Camera.GetOrigin(); }

// The record being dragged, or null.
FurnitureRecord* Dragged()
{
    return S().bDragging ? FurnitureParts::RecordAt(S().iDragged) : nullptr;
}

// The villagers who hold the piece's use slots leave what they were doing
// with it; the slots are free afterwards.
void SendUsersAway(FurnitureRecord& r)
{
    for (i32 j = 0; j < Furniture_c_iUseSlots; ++j) {
        const i32 iHolder = r.aUsers[j];
        if (iHolder >= 0 && iHolder < c_iHouseholdSlots) {
            CVillager& v = CVillagerManager::GetVillager(iHolder);
            if (v.IsPresent() && v.m_iBehaviorCount == r.aUserStamps[j])
                CVillagerPlans::Clear(v, v, false);
        }
        r.aUsers[j] = -1;
    }
}

// The n-th record in the bar leaving out iSkip, or -1.
i32 UnplacedAtExcept(i32 k, i32 iSkip)
{
    for (i32 i = 0; i < S().iRecordCount; ++i)
        if (i != iSkip && !S().aRecords[i].IsPlaced() && k-- == 0)
            return i;
    return -1;
}

// The pet record of pet iPet that lives in the house, or -1.
i32 PetRecordOf(i32 iPet)
{
    for (i32 i = 0; i < S().iRecordCount; ++i)
        if (FurnitureParts::IsPetId(S().aRecords[i].mId) && S().aRecords[i].aUsers[0] == iPet)
            return i;
    return -1;
}

} // namespace

i32 CFurnitureManager::HitTest(vyoPoint pt)
{
    const i32 iTallAllowance = CPlatform::IsPhoneIdiom() ? 70 : 50;
    for (i32 i = 0; i < S().iRecordCount; ++i) {
        const FurnitureRecord& r = S().aRecords[i];
        // A pet living in the house is the pet manager's to hit.
        if (!r.IsPlaced() || (FurnitureParts::IsPetId(r.mId) && r.aUsers[0] != -1))
            continue;
        const FurnitureStrip strip = FurnitureParts::StripOf(r.mId);
        if (!strip.pGrid || strip.iWidth <= 0)
            continue;
        // Small pieces get a wider margin to be hit in.
        const i32 s = strip.iHeight - iTallAllowance;
        const i32 iGrow = s <= -2 ? std::abs(s) / 2 : 0;
        const vyoPoint a = GetAlignedPosition(i);
        const vyoPoint p(pt.x - a.x, pt.y - a.y);
        if (p.x < -iGrow || p.y < -iGrow || p.x > strip.iWidth + iGrow || p.y > strip.iHeight + iGrow)
            continue;
        // Outside the frame the mask has nothing to say; the frame's pixels
        // answer inside it.
        const bool bInFrame = p.x >= 0 && p.y >= 0 && p.x < strip.iWidth && p.y < strip.iHeight;
        if (bInFrame && strip.pGrid->HitTestFrame(r.iRotation, p))
            return i;
    }
    return -1;
}

bool CFurnitureManager::PickUp(vyoPoint pt, i32 iPet)
{
    FurnitureManagerState& s = S();
    if (!s.bEditMode) {
        s.bSelected = false;
        return false;
    }
    const vyoPoint w(pt.x + CameraOrigin().x, pt.y + CameraOrigin().y);
    if (iPet == -1) {
        s.iSelected = HitTest(w);
    } else {
        s.iSelected = PetRecordOf(iPet);
        if (FurnitureRecord* p = FurnitureParts::RecordAt(s.iSelected)) {
            const vyoPoint feet = CPetManager::GetPet(iPet).GetFeetPosition();
            p->x = feet.x;
            p->y = feet.y;
            p->aUsers[0] = -1;
        }
    }
    if (s.iSelected >= 0) {
        ShowRotationArrows();
        return true;
    }
    if (s.bSelected)
        CStatusLine::ShowText("");
    s.bSelected = false;
    return false;
}

void CFurnitureManager::ShowRotationArrows()
{
    FurnitureManagerState& s = S();
    const FurnitureRecord* p = FurnitureParts::RecordAt(s.iSelected);
    if (!p)
        return;
    if (!s.bSelected)
        s.fPulsePhase = 0.0f;
    const FurnitureStrip strip = FurnitureParts::StripOf(p->mId);
    const i32 c = p->x + strip.iWidth / 2;
    const i32 t = p->y + (2 * strip.iHeight) / 3;
    s.rcArrowA = vyoRect{c - c_iArrowWidth, t, c, t + c_iArrowHeight};
    s.rcArrowB = vyoRect{c, t, c + c_iArrowWidth, t + c_iArrowHeight};
    s.bSelected = true;
}

void CFurnitureManager::BeginMove()
{
    FurnitureManagerState& s = S();
    FurnitureRecord* p = FurnitureParts::RecordAt(s.iSelected);
    if (!p)
        return;
    s.bDragging = true;
    s.bOverSellArea = false;
    if (p->IsPlaced() && !FurnitureParts::IsPetId(p->mId)) {
        SendUsersAway(*p);
        UnstampFromMap(s.iSelected, true);
        SetInUse(p->iSerial, false, 0, -1, -1, 0, 0);
    }
    s.iDragged = s.iSelected;
    s.ptDragStart = vyoPoint(p->x, p->y);
    s.fLift = 0.0f;
    s.bPlacementValid = true;
}

void CFurnitureManager::MoveDragged(vyoPoint worldDelta)
{
    FurnitureManagerState& s = S();
    FurnitureRecord* p = Dragged();
    if (!p)
        return;
    // The piece floats above the finger, higher on the phone where the
    // finger hides more of it.
    if (s.fLift != 0.0f)
        p->y += (i32)s.fLift;
    s.fLift = (f32)(CPlatform::IsPhoneIdiom() ? c_iPhoneLift : c_iLift);
    p->x += worldDelta.x;
    p->y += worldDelta.y - (i32)s.fLift;
    s.bPlacementValid = CanPlaceAt(vyoPoint(p->x, p->y));
}

bool CFurnitureManager::IsDragging() { return S().bDragging; }

i32 CFurnitureManager::GetDraggedItem()
{
    const FurnitureRecord* p = Dragged();
    return p ? p->mId : 0;
}

bool CFurnitureManager::IsOverInventoryBar()
{
    const FurnitureRecord* p = Dragged();
    if (!p)
        return false;
    const i32 sx = p->x - CameraOrigin().x, sy = p->y - CameraOrigin().y;
    return sx > S().bar.iBarLeft && sx < S().bar.iBarRight && sy < c_iOverBarBottom;
}

bool FurnitureParts::PlacementTest(const FurnitureStrip& strip, const FootprintView* pView, vyoPoint pt,
                                   bool& bOverSellArea)
{
    bOverSellArea = false;
    const i32 cy = pt.y + strip.iHeight / 2;
    if (cy < Furniture_c_iTopmostCentre)
        return false;
    const i32 cx = pt.x + strip.iWidth / 2;
    const vyoRect& sell = Furniture_c_rcSellArea;
    if (cx >= sell.x1 && cx <= sell.x2 && cy >= sell.y1 && cy <= sell.y2) {
        bOverSellArea = true;
        return true;
    }
    if (!pView)
        return true;
    return ContentMap.CanPlaceFootprint(vyoPoint(pt.x / 8 * 8, pt.y / 8 * 8), *pView);
}

bool CFurnitureManager::CanPlaceAt(vyoPoint pt)
{
    FurnitureManagerState& s = S();
    s.bOverSellArea = false;
    const FurnitureRecord* p = FurnitureParts::RecordAt(s.iDragged);
    if (!p || !FurnitureParts::IsFurnitureId(p->mId))
        return false;
    return FurnitureParts::PlacementTest(FurnitureParts::StripOf(p->mId), FurnitureParts::ViewOf(*p), pt,
                                         s.bOverSellArea);
}

bool CFurnitureManager::TryStowDragged()
{
    FurnitureManagerState& s = S();
    s.bFingerScrolling = false;
    FurnitureRecord* p = Dragged();
    if (!s.bEditMode || !p || !IsOverInventoryBar())
        return false;
    const i32 sx = p->x - CameraOrigin().x, sy = p->y - CameraOrigin().y;
    if (sy > c_iOverBarBottom || sy < c_iFarAbove || sx < s.bar.iBarLeft || sx > s.bar.iBarRight)
        return false;
    const i32 iCell = (sx + s.iScroll - s.bar.iBarLeft) / Furniture_c_iCellWidth;
    const i32 iFrom = s.iDragged;
    const i32 iBefore = UnplacedAtExcept(iCell, iFrom);
    p->uFlags &= ~(u32)eFurnitureFlag_Placed;
    if (iBefore < 0)
        MoveRecord(iFrom, -1);
    else
        MoveRecord(iFrom, iBefore > iFrom ? iBefore - 1 : iBefore);
    UpdateBarLayout(false);
    FurnitureParts::EndDrag();
    return true;
}
