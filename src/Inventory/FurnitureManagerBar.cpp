// The decorate bar: its slide in and out, its scrolling (by finger, by its
// own momentum and to show a new piece), its cells, and where a touch in
// edit mode goes.
#include "Inventory/FurnitureManager.h"
#include "Inventory/FurnitureManagerParts.h"
#include "House/Camera.h"
#include <algorithm>
#include <cstdlib>

namespace {

// Drives the decorate bar over one shared FurnitureManagerState. Touches and SetEditMode mostly
// set flags and speeds; UpdateInventoryBar then moves the bar and its contents one step per call.
// A finger drag writes the scroll offset directly and leaves a velocity behind, which carries the
// contents on once the finger no longer holds them. Cell numbers follow from that offset and are
// turned into records by FurnitureParts::UnplacedAt.
FurnitureManagerState& S() { return FurnitureState::Get(); }

constexpr i32 c_iNarrowWidth = 800;
constexpr i32 c_iNarrowCells = 7;
constexpr i32 c_iWideCells = 10;
constexpr i32 c_iBarLeft = 72;
constexpr i32 c_iWideBarSpan = 1040;
constexpr i32 c_iAutoScrollSpeed = 10;
constexpr f32 c_fScrollDamping = 0.95f;
constexpr i32 c_iMaxFingerVelocity = 120;
// Below this a finger on the bar is only resting, not flinging it.
constexpr i32 c_iFingerJitter = 2;
// The cells' lower edge on the screen, and a point far above any screen.
constexpr i32 c_iCellsBottom = 85;
constexpr i32 c_iFarAbove = -1000;
// The picture area inside a cell.
constexpr i32 c_iPictureLeft = 15;
constexpr i32 c_iPictureRight = 89;
constexpr i32 c_iPictureTop = 10;
constexpr i32 c_iPictureBottom = 94;
// The tab under the bar, relative to the tab's left and the bar's top.
constexpr i32 c_iTabLeft = 187;
constexpr i32 c_iTabRight = 460;
constexpr i32 c_iTabTop = 110;
constexpr i32 c_iTabBottom = 142;

bool Inside(const vyoRect& rc, vyoPoint p) { return p.x >= rc.x1 && p.x <= rc.x2 && p.y >= rc.y1 && p.y <= rc.y2; }

// Edit mode outlasts the request to leave it: bEditMode falls only once an outgoing bar has passed
// Furniture_c_iBarHidden, so the cells are still drawn on the way up.
void RunSlide(FurnitureManagerState& s)
{
    if (!s.bEditMode)
        return;
    s.iBarY += s.iBarSpeed;
    if (s.iBarSpeed < 0) {
        s.fScrollVelocity = 0.0f;
        if (s.iBarY < Furniture_c_iBarHidden) {
            s.iBarY = Furniture_c_iBarHidden;
            s.iBarSpeed = 0;
            s.bEditMode = false;
        }
    } else if (s.iBarSpeed > 0 && s.iBarY > 0) {
        s.iBarY = 0;
        s.iBarSpeed = 0;
    }
}

void EndAutoScroll(FurnitureManagerState& s)
{
    s.iScroll = s.iMaxScroll;
    s.bAutoScroll = false;
    s.fScrollVelocity = 0.0f;
}

void RunScroll(FurnitureManagerState& s)
{
    if (s.bFingerScrolling)
        return;
    if (s.fScrollVelocity != 0.0f) {
        // The step comes before the damping, and the cast drops the fraction: from 100 at velocity
        // 10 the offset goes to 110, then by 9.5 to 119.
        s.iScroll = (i32)((f32)s.iScroll + s.fScrollVelocity);
        s.fScrollVelocity *= c_fScrollDamping;
        if (s.fScrollVelocity > -0.5f && s.fScrollVelocity < 0.5f)
            s.fScrollVelocity = 0.0f;
    }
    if (s.iScroll < 0) {
        s.iScroll = 0;
        if (s.bAutoScroll)
            EndAutoScroll(s);
    } else if (s.bAutoScroll) {
        // An automatic scroll never reaches the upper clamp below, so an offset left past the end
        // of shortened contents can roll back instead of jumping.
        if (s.iScroll <= s.iAutoScrollTarget)
            EndAutoScroll(s);
    } else if (s.iScroll > s.iMaxScroll) {
        s.iScroll = s.iMaxScroll;
    }
}

// A touch on the selected piece's arrows turns it a frame on; elsewhere it
// puts the piece down. False when the touch is not the piece's to answer.
bool TouchSelected(vyoPoint pt, bool& bTaken)
{
    FurnitureManagerState& s = S();
    FurnitureRecord* p = FurnitureParts::RecordAt(s.iSelected);
    if (!s.bSelected || !p)
        return false;
    if (FurnitureParts::IsPetId(p->mId)) {
        // Answered but not taken: OnTouch returns false at once and the pet stays selected.
        bTaken = false;
        return true;
    }
    // The arrow rectangles are in world coordinates. They share an edge, and a touch right on it
    // goes to arrow A, tested first.
    const vyoPoint w(pt.x + Camera.GetOrigin().x, pt.y + Camera.GetOrigin().y);
    const i32 iStep = Inside(s.rcArrowA, w) ? 1 : (Inside(s.rcArrowB, w) ? -1 : 0);
    if (iStep == 0) {
        CFurnitureManager::DropFurniture();
        return false;
    }
    // Takes a placed piece off the map, so the test below does not meet its own footprint, and
    // sets iDragged, which CanPlaceAt reads.
    CFurnitureManager::BeginMove();
    const i32 iFrames = FurnitureParts::StripOf(p->mId).iFrames;
    const i32 n = iFrames > 0 ? std::min(iFrames, Furniture_c_iRotations) : Furniture_c_iRotations;
    // Adding n keeps the remainder from going negative: with n = 4, a step back from rotation 0
    // gives (0 - 1 + 4) % 4 = 3.
    p->iRotation = (p->iRotation + iStep + n) % n;
    s.bPlacementValid = CFurnitureManager::CanPlaceAt(vyoPoint(p->x, p->y));
    // Must follow CanPlaceAt. With no dragged index the piece is drawn as the selected one, arrows
    // included.
    s.iDragged = -1;
    bTaken = true;
    return true;
}

} // namespace

void CFurnitureManager::SetBarLayout(i32 iScreenWidth)
{
    FurnitureBarLayout& bar = S().bar;
    // A screen 800 wide gets 7 cells and a right edge of 800; one 1200 wide gets 10 cells, an
    // offset of 200 and a right edge of min(72 + 1040, 1200) = 1112.
    const bool bWide = iScreenWidth > c_iNarrowWidth;
    bar.iVisibleCells = bWide ? c_iWideCells : c_iNarrowCells;
    bar.iLeftOffset = bWide ? (iScreenWidth - c_iNarrowWidth) / 2 : 0;
    bar.iBarLeft = c_iBarLeft;
    bar.iBarRight = bWide ? std::min(c_iBarLeft + c_iWideBarSpan, iScreenWidth) : c_iNarrowWidth;
    UpdateBarLayout(false);
}

void CFurnitureManager::UpdateBarLayout(bool bAnimate)
{
    FurnitureManagerState& s = S();
    s.bAutoScroll = false;
    s.fScrollVelocity = 0.0f;
    // One empty cell is kept after the last piece. With 12 unplaced pieces and 10 visible cells,
    // 13 cells of content leave 3 cells to scroll.
    s.iContentWidth = Furniture_c_iCellWidth * (FurnitureParts::CountUnplaced() + 1);
    s.iMaxScroll = std::max(0, s.iContentWidth - Furniture_c_iCellWidth * s.bar.iVisibleCells);
    if (s.iMaxScroll < s.iScroll || (bAnimate && s.iScroll < s.iMaxScroll)) {
        s.bAutoScroll = true;
        s.iAutoScrollTarget = s.iMaxScroll;
        s.fScrollVelocity = (f32)(s.iMaxScroll < s.iScroll ? -c_iAutoScrollSpeed : c_iAutoScrollSpeed);
    }
}

// Gives a cell number, not a record index, and it may lie past the last piece. With bInner, the
// gaps around the picture count as a miss.
i32 CFurnitureManager::BarCellAt(vyoPoint pt, bool bInner)
{
    const FurnitureManagerState& s = S();
    const i32 iLeft = s.bar.iBarLeft;
    if (pt.y >= c_iCellsBottom || pt.y < c_iFarAbove || pt.x < iLeft || pt.x > s.bar.iBarRight)
        return -1;
    const i32 iCell = (s.iScroll + pt.x - iLeft) / Furniture_c_iCellWidth;
    if (!bInner)
        return iCell;
    // r is how much of the first visible cell is cut off at the left, so L is the left edge of the
    // touched cell as DrawInventoryBar draws it.
    const i32 r = s.iScroll % Furniture_c_iCellWidth;
    const i32 L = iLeft + ((pt.x + r - iLeft) / Furniture_c_iCellWidth) * Furniture_c_iCellWidth - r;
    const bool bInPicture = pt.x >= L + c_iPictureLeft && pt.x <= L + c_iPictureRight
                            && pt.y >= s.iBarY + c_iPictureTop && pt.y <= s.iBarY + c_iPictureBottom;
    return bInPicture ? iCell : -1;
}

void CFurnitureManager::SetEditMode(bool bOn)
{
    FurnitureManagerState& s = S();
    if (bOn && !s.bEditMode) {
        s.bEditMode = true;
        s.iBarY = Furniture_c_iBarHidden;
        s.iBarSpeed = Furniture_c_iBarSlide;
    } else if (!bOn && s.bEditMode) {
        s.iBarSpeed = -Furniture_c_iBarSlide;
    }
}

bool CFurnitureManager::IsEditMode() { return S().bEditMode; }

void CFurnitureManager::CloseInventoryBar()
{
    FurnitureManagerState& s = S();
    s.bEditMode = false;
    s.iBarY = Furniture_c_iBarHidden;
    s.iBarSpeed = 0;
    s.bFingerScrolling = false;
}

i32 CFurnitureManager::GetInventoryBarY() { return S().iBarY; }

void CFurnitureManager::UpdateInventoryBar()
{
    FurnitureManagerState& s = S();
    // The slide runs first: an outgoing bar clears the momentum before the scroll can use it, and
    // a bar that has just gone is noticed below in the same call.
    RunSlide(s);
    RunScroll(s);
    // The bar went away with a piece still waiting for its place.
    if (!s.bEditMode && s.bSelected && s.iSelected >= 0)
        DropFurniture();
    UpdateAutoOff();
}

bool CFurnitureManager::ScrollInventoryBar(i32 iFingerX)
{
    FurnitureManagerState& s = S();
    if (!s.bEditMode || !s.bFingerScrolling)
        return false;
    const i32 iDelta = s.iLastFingerX - iFingerX;
    // A finger moving from 300 to 150 scrolls by the full 150 but leaves a velocity of only 120; a
    // move of 2 scrolls by 2 and leaves none.
    const i32 iVelocity = std::abs(iDelta) <= c_iFingerJitter ? 0 : std::clamp(iDelta, -c_iMaxFingerVelocity, c_iMaxFingerVelocity);
    s.fScrollVelocity = (f32)iVelocity;
    s.iScroll = std::clamp(s.iScroll + iDelta, 0, s.iMaxScroll);
    s.iLastFingerX = iFingerX;
    return true;
}

bool CFurnitureManager::OnTouch(vyoPoint pt)
{
    FurnitureManagerState& s = S();
    const i32 iTab = s.bar.iLeftOffset + c_iBarLeft;
    if (pt.y >= s.iBarY + c_iTabTop && pt.y <= s.iBarY + c_iTabBottom && pt.x >= iTab + c_iTabLeft
        && pt.x <= iTab + c_iTabRight) {
        if (s.bEditMode)
            s.iBarSpeed = -Furniture_c_iBarSlide;
        else
            SetEditMode(true);
        return true;
    }
    if (!s.bEditMode)
        return OnTouchToUse(pt);
    bool bTaken = false;
    if (TouchSelected(pt, bTaken))
        return bTaken;
    s.bSelected = false;
    const i32 iRecord = FurnitureParts::UnplacedAt(BarCellAt(pt, true));
    if (iRecord >= 0) {
        s.iSelected = iRecord;
        s.fScrollVelocity = 0.0f;
        s.bFingerScrolling = false;
        BeginMove();
        // BeginMove marks the placement valid, so this has to come after it: a piece still in its
        // cell has no valid place yet.
        s.bPlacementValid = false;
        return true;
    }
    s.iSelected = -1;
    if (pt.y >= s.iBarY && pt.y <= s.iBarY + Furniture_c_iCellWidth && pt.x >= s.bar.iBarLeft
        && pt.x <= s.bar.iBarRight) {
        s.bFingerScrolling = true;
        s.iLastFingerX = pt.x;
        return true;
    }
    return false;
}
