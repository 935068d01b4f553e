// Drawing the furniture: the pieces through the world draw list (the
// dragged one with its placement glow, the selected one pulsing with its
// arrows, the sold one carried off), the decorate bar with its tab, and the
// catalogue's pictures.
#include "Inventory/FurnitureManager.h"
#include "Inventory/FurnitureManagerParts.h"
#include "Game/Bank.h"
#include "House/Camera.h"
#include "Utils/ImageManager.h"
#include "Utils/SceneManager.h"
#include "Utils/StatusLine.h"
#include "Utils/StringIds.h"
#include "Utils/TextManager.h"
#include "graphics/vyoGraphics.h"
#include "graphics/vyoImageGrid.h"
#include <algorithm>
#include <cmath>

namespace {

// Draws furniture by two routes. World pieces are queued by index in QueueDrawElements, and the
// scene manager hands each index back to Draw, which picks the dragged, selected, sold or plain
// look; the bar and the catalogue icons go straight to vyoGraphics in screen coordinates. Both
// routes take their strips from the cache behind DrawnStripOf. Drawing also changes shared state:
// it advances the pulse and the sold piece's flight and gives pieces resting in the bar their
// world positions.
FurnitureManagerState& S() { return FurnitureState::Get(); }

constexpr i32 c_iFirstCellAligned = 726;
constexpr i32 c_iSelectedLayer = 6;
constexpr i32 c_iSoldLayer = 5;
// A dragged piece this close under the screen's top belongs to the bar.
constexpr i32 c_iNearBar = 85;
constexpr i32 c_iSoldEndY = 2041;
constexpr i32 c_iSoldStep = 8;
constexpr vyoColor c_valid = 0xFF00FF00;
constexpr vyoColor c_invalid = 0xFF0000FF;
constexpr vyoColor c_white = 0xFFFFFFFF;
constexpr f32 c_fGlowAlpha = 0.6f;
constexpr i32 c_iGlowOffset = 4;
constexpr f32 c_fPulseStep = 5.0f;
constexpr f32 c_fPulseAlpha = 0.4f;
constexpr i32 c_iPriceTagFlags = 30;
constexpr i32 c_iBarScreenBottom = 600;
constexpr i32 c_iTabX = 72;
constexpr i32 c_iTabY = 90;
constexpr i32 c_iLabelX = 321;
constexpr i32 c_iLabelY = 111;
// A picture wider or taller than this is shrunk to fit its cell.
constexpr i32 c_iLargestUnshrunk = 105;
constexpr f32 c_fShrunkSide = 83.2f;
constexpr i32 c_iHalfCell = 52;
constexpr i32 c_iDraggedTop = 20;
constexpr i32 c_iShrinkFrom = 52;
constexpr i32 c_iShrinkUntil = 83;
constexpr i32 c_iShrinkSpan = 32;
constexpr i32 c_iLowestInBar = 103;
constexpr f32 c_fLargestIcon = 1.35f;

// The strip each kind was last drawn with, good while no grid has gone
// since they were looked up.
FurnitureStrip s_aDrawnStrips[Furniture_c_iNumKinds];
u32 s_uDrawnStripsStamp = 0;

bool IsDraggedIndex(i32 i) { return S().bDragging && i == S().iDragged; }
bool IsSelectedIndex(i32 i) { return S().bSelected && i == S().iSelected; }
vyoPoint Camera0() { return Camera.GetOrigin(); }

void DrawPiece(const FurnitureStrip& strip, vyoPoint p, i32 iFrame) { CSceneManager::DrawFrame(strip.pGrid, p, iFrame, 1.0f); }

// Two tinted copies, 4 pixels up-left and 4 pixels down-right. Callers draw the piece itself
// afterwards, so the tint shows mainly as a fringe around it.
void DrawGlow(const FurnitureStrip& strip, vyoPoint p, i32 iFrame, vyoColor color)
{
    for (i32 d : {-c_iGlowOffset, c_iGlowOffset})
        CSceneManager::DrawFrameTinted(strip.pGrid, vyoPoint(p.x + d, p.y + d), iFrame, color, c_fGlowAlpha, 1.0f);
}

void DrawSold()
{
    FurnitureManagerState& s = S();
    const FurnitureStrip& strip = FurnitureParts::DrawnStripOf(s.iSoldId);
    if (strip.pGrid)
        DrawPiece(strip, s.ptSold, FurnitureParts::IsPetId(s.iSoldId) ? FurnitureParts::PetIconFrame(s.iSoldId) : 0);
    CStatusLine::ShowString(FurnitureParts::IsPetId(s.iSoldId) ? eString_YourPetHasANewHome : eString_YouSoldSomeFurniture, -1);
    // The end is tested after drawing, and each draw moves the piece 8 right and 8 down: from y =
    // 41 it takes 250 steps to reach 2041. Clearing iSoldId stops QueueDrawElements from queuing
    // it again.
    if (s.ptSold.y >= c_iSoldEndY) {
        s.iSoldId = -1;
        return;
    }
    s.ptSold = vyoPoint(s.ptSold.x + c_iSoldStep, s.ptSold.y + c_iSoldStep);
}

void DrawDragged(const FurnitureRecord& r, const FurnitureStrip& strip, vyoPoint a)
{
    const FurnitureManagerState& s = S();
    if (FurnitureParts::IsPetId(r.mId)) {
        // Pets share one grid, a stride of frames apart: the third pet's drag frame lies two
        // strides after Furniture_c_iPetDragFrame.
        DrawPiece(strip, a, Furniture_c_iPetDragFrame + Furniture_c_iPetGridStride * (r.mId - Furniture_c_iFirstPet));
    } else {
        DrawGlow(strip, a, r.iRotation, s.bPlacementValid ? c_valid : c_invalid);
        DrawPiece(strip, a, r.iRotation);
    }
    if (s.bOverSellArea) {
        // The tag takes a screen point, so the camera origin comes off here, while the scene
        // frames above are given world points.
        const vyoPoint tag(r.x + strip.iWidth / 2 - Camera0().x, r.y - Camera0().y);
        CBank::DrawBalance(tag, c_iPriceTagFlags, c_valid, nullptr, CTextManager::Instance()->GetString(eString_SellFor),
                           CFurnitureManager::GetSellPrice(r.mId));
    }
}

void DrawSelected(const FurnitureRecord& r, const FurnitureStrip& strip, vyoPoint a)
{
    FurnitureManagerState& s = S();
    if (FurnitureParts::IsPetId(r.mId)) {
        DrawPiece(strip, a, FurnitureParts::PetIconFrame(r.mId));
        return;
    }
    // The sine stays within -1 to 1 and its cosine within about 0.54 to 1, so the white overlay
    // swings between roughly 0.22 and 0.4 alpha and never vanishes. The cosine ignores the sign,
    // so a pulse lasts 180 degrees, or 36 draws at 5 degrees each.
    const f32 fPulse = std::cos(std::sin(s.fPulsePhase * 3.14159f / 180.0f));
    s.fPulsePhase += c_fPulseStep;
    if (!s.bPlacementValid)
        DrawGlow(strip, a, r.iRotation, c_invalid);
    DrawPiece(strip, a, r.iRotation);
    CSceneManager::DrawFrameTinted(strip.pGrid, a, r.iRotation, c_white, fPulse * c_fPulseAlpha, 1.0f);
    CImageManager* pImages = CImageManager::Instance();
    CSceneManager::DrawImage(pImages->GetImage(eImage_FbtnLeft), vyoPoint(s.rcArrowA.x1, s.rcArrowA.y1), 1.0f);
    pImages->Release(eImage_FbtnLeft, false);
    CSceneManager::DrawImage(pImages->GetImage(eImage_FbtnRight), vyoPoint(s.rcArrowB.x1, s.rcArrowB.y1), 1.0f);
    pImages->Release(eImage_FbtnRight, false);
}

// A record's picture in the bar at screen point pt. A record resting in a
// cell takes the world point of its spot as its position, so that a drag
// out of the cell starts where the picture is.
void DrawBarItem(i32 iIndex, vyoPoint pt, bool bShrink)
{
    FurnitureRecord& r = S().aRecords[iIndex];
    const FurnitureStrip& strip = FurnitureParts::DrawnStripOf(r.mId);
    if (strip.iWidth == 0 || !strip.pGrid)
        return;
    const i32 m = std::max(strip.iWidth, strip.iHeight);
    // Scales by the longer side: a picture 208 wide and 100 high gets 83.2 / 208 = 0.4, while one
    // whose longer side is 104 keeps its full size.
    f32 fScale = m >= c_iLargestUnshrunk ? c_fShrunkSide / (f32)m : 1.0f;
    vyoPoint at = pt;
    if (!IsDraggedIndex(iIndex)) {
        at = vyoPoint(pt.x + c_iHalfCell - (i32)(fScale * (f32)strip.iWidth / 2.0f),
                      pt.y + c_iHalfCell - (i32)(fScale * (f32)strip.iHeight / 2.0f));
        // Snapped down to the 8-pixel grid, so 1003 becomes 1000. BeginMove reads this position as
        // the start of the drag, so it has to follow the scroll and the camera on each draw.
        r.x = (at.x + Camera0().x) / 8 * 8;
        r.y = (at.y + Camera0().y) / 8 * 8;
    } else {
        at.y = std::max(at.y, c_iDraggedTop);
        // A shrunken piece grows back to full size as it leaves the bar. With a cell scale of 0.5
        // it stays at 0.5 up to y = 52, is 1 - 0.5 * (1 - 16 / 32) = 0.75 at y = 68, and is full
        // size beyond 83.
        if (pt.y > c_iShrinkUntil || !bShrink)
            fScale = 1.0f;
        else if (pt.y > c_iShrinkFrom)
            fScale = 1.0f - (1.0f - fScale) * (1.0f - (f32)(pt.y - c_iShrinkFrom) / (f32)c_iShrinkSpan);
    }
    if (vyoGraphics* g = vyoGraphics::Instance())
        g->DrawFrameZoomed(strip.pGrid, at.x, at.y, r.iRotation, false, 1.0f, fScale);
}

void DrawDraggedInBar()
{
    const FurnitureManagerState& s = S();
    const FurnitureRecord* p = s.bDragging ? FurnitureParts::RecordAt(s.iDragged) : nullptr;
    if (!p)
        return;
    const vyoPoint sp(p->x - Camera0().x, p->y - Camera0().y);
    // Down to y = 83 only the bar draws the dragged piece, since QueueDrawElements leaves it out
    // above 85. Further down it gets the footprint shift that GetAlignedPosition gives the smaller
    // pieces, and it is still drawn here, over the cells, until the shifted y passes 103.
    if (sp.y <= c_iShrinkUntil) {
        DrawBarItem(s.iDragged, sp, true);
        return;
    }
    const FootprintView* pView = FurnitureParts::ViewOf(*p);
    const vyoPoint shifted = pView ? vyoPoint(sp.x + pView->originX % 8 - 8, sp.y + pView->originY % 8 - 8) : sp;
    if (shifted.y <= c_iLowestInBar)
        DrawBarItem(s.iDragged, shifted, false);
}

} // namespace

// The reference points into the shared table, so a later call can overwrite what it shows. An id
// that is not furniture gets an empty strip, which callers detect by its null pGrid.
const FurnitureStrip& FurnitureParts::DrawnStripOf(i32 iItem)
{
    static const FurnitureStrip s_none;
    if (!IsFurnitureId(iItem))
        return s_none;
    // A cached strip holds a bare grid pointer. Once any grid has been destroyed, no entry can be
    // relied on, so the whole table is emptied before the new count is stored.
    if (s_uDrawnStripsStamp != vyoImageGrid::GetDestroyedCount()) {
        std::fill(std::begin(s_aDrawnStrips), std::end(s_aDrawnStrips), FurnitureStrip());
        s_uDrawnStripsStamp = vyoImageGrid::GetDestroyedCount();
    }
    FurnitureStrip& cached = s_aDrawnStrips[iItem - Furniture_c_iFirstId];
    // A grid with no frame yet (its page not read) is asked again next time.
    if (!cached.pGrid || cached.iWidth == 0)
        cached = StripOf(iItem);
    return cached;
}

// HitTest uses this position too, so a change here moves both the picture and the area that
// answers a touch. For the cell-aligned pieces, x = 103 with originX = 20 gives 103 - 83 % 8 =
// 100, which is a whole number of 8-pixel cells from the origin.
vyoPoint CFurnitureManager::GetAlignedPosition(i32 iIndex)
{
    const FurnitureRecord* p = FurnitureParts::RecordAt(iIndex);
    if (!p)
        return vyoPoint();
    const FootprintView* pView = FurnitureParts::ViewOf(*p);
    if (!pView)
        return vyoPoint(p->x, p->y);
    // The larger pieces sit on the cell grid of their footprint's origin;
    // the others are drawn a cell up and left of their origin's offset.
    if (p->mId >= c_iFirstCellAligned)
        return vyoPoint(p->x - (i32)(((i64)p->x - pView->originX) % 8), p->y - (i32)(((i64)p->y - pView->originY) % 8));
    // With x = 100 and originX = 19 this gives 100 + 3 - 8 = 95.
    return vyoPoint(p->x + pView->originX % 8 - 8, p->y + pView->originY % 8 - 8);
}

void CFurnitureManager::QueueDrawElements()
{
    const FurnitureManagerState& s = S();
    CSceneManager::SetOwnerCallback(eSceneElement_Furniture, &CFurnitureManager::Draw);
    for (i32 i = 0; i < s.iRecordCount; ++i) {
        const FurnitureRecord& r = s.aRecords[i];
        if (FurnitureParts::IsPetId(r.mId) && r.aUsers[0] != -1)
            continue;
        const bool bNear = r.y - Camera0().y < c_iNearBar;
        const bool bDragged = s.bEditMode && IsDraggedIndex(i);
        // A placed piece is shown unless it is being dragged near the bar; an unplaced one only
        // while it is dragged clear of the bar. DrawInventoryBar covers the other cases.
        const bool bShown = r.IsPlaced() ? !(bDragged && bNear) : (bDragged && !bNear);
        if (!bShown)
            continue;
        // The selected piece is raised to layer 6 only while it is not being dragged; otherwise
        // the layer comes from its definition.
        const i32 iLayer = IsSelectedIndex(i) && !IsDraggedIndex(i) ? c_iSelectedLayer : GetDefinition(r.mId).layer;
        CSceneManager::AddElement(eSceneElement_Furniture, i, iLayer, r.y);
    }
    // Index -1 stands for the sold piece, which is drawn from iSoldId and ptSold rather than from
    // a record.
    if (s.iSoldId >= 0)
        CSceneManager::AddElement(eSceneElement_Furniture, -1, c_iSoldLayer, s.ptSold.y);
}

void CFurnitureManager::Draw(i32 iIndex)
{
    if (iIndex == -1) {
        if (S().iSoldId >= 0)
            DrawSold();
        return;
    }
    const FurnitureRecord* p = FurnitureParts::RecordAt(iIndex);
    if (!p)
        return;
    const FurnitureStrip& strip = FurnitureParts::DrawnStripOf(p->mId);
    if (!strip.pGrid)
        return;
    const vyoPoint a = GetAlignedPosition(iIndex);
    if (IsDraggedIndex(iIndex))
        DrawDragged(*p, strip, a);
    else if (IsSelectedIndex(iIndex))
        DrawSelected(*p, strip, a);
    else
        DrawPiece(strip, a, p->iRotation);
}

void CFurnitureManager::DrawInventoryBar()
{
    const FurnitureManagerState& s = S();
    vyoGraphics* g = vyoGraphics::Instance();
    if (!g)
        return;
    CImageManager* pImages = CImageManager::Instance();
    // The tab is drawn outside edit mode too, because touching it is what opens the bar. OnTouch
    // works out the same left edge, so the two must change together.
    const i32 iTab = s.bar.iLeftOffset + c_iTabX;
    g->DrawImage(pImages->GetImage(eImage_DecorModeTab), iTab, s.iBarY + c_iTabY);
    pImages->Release(eImage_DecorModeTab, false);
    g->DrawTextCentered(CTextManager::Instance()->GetString(eString_Decorate), iTab + c_iLabelX, s.iBarY + c_iLabelY,
                        c_white);
    if (!s.bEditMode)
        return;
    g->SetClipRect(vyoPoint(s.bar.iBarLeft, 0), vyoPoint(s.bar.iBarRight, c_iBarScreenBottom));
    vyoImage* pCube = pImages->GetImage(eImage_StorageCube);
    // The division gives the first visible cell and the remainder how far it is cut off: scrolled
    // by two cells and 30 pixels, drawing starts with cell 2 at 30 pixels left of the bar, where
    // the clip rectangle trims it.
    i32 k = s.iScroll / Furniture_c_iCellWidth;
    for (i32 x = s.bar.iBarLeft - s.iScroll % Furniture_c_iCellWidth; x < s.bar.iBarRight; x += Furniture_c_iCellWidth, ++k) {
        g->DrawImage(pCube, x, s.iBarY);
        const i32 iRecord = FurnitureParts::UnplacedAt(k);
        if (iRecord >= 0 && !IsDraggedIndex(iRecord))
            DrawBarItem(iRecord, vyoPoint(x, s.iBarY), true);
    }
    pImages->Release(eImage_StorageCube, false);
    // Comes after all the cells so that none covers the dragged piece, and before the clip is
    // lifted so that it stays within the bar's sides.
    DrawDraggedInBar();
    g->ClearClipRect();
}

void CFurnitureManager::DrawIcon(i32 iItem, vyoPoint ptTopLeft, vyoPoint ptBottomRight, i32 iFrame)
{
    const FurnitureStrip& strip = FurnitureParts::DrawnStripOf(iItem);
    vyoGraphics* g = vyoGraphics::Instance();
    if (!g || !strip.pGrid || strip.iWidth <= 0 || strip.iHeight <= 0)
        return;
    const i32 bw = ptBottomRight.x - ptTopLeft.x, bh = ptBottomRight.y - ptTopLeft.y;
    // The tighter side decides. In a 100 by 80 box, a 50 by 50 picture could grow 1.6 times and is
    // held to 1.35, a 70 by 70 one could grow 1.14 times and stays at 1, and a 200 by 100 one
    // shrinks to 0.5.
    f32 fScale = std::min((f32)bw / (f32)strip.iWidth, (f32)bh / (f32)strip.iHeight);
    // Small pictures grow a little, never to more than 1.35 times.
    if (fScale > c_fLargestIcon)
        fScale = c_fLargestIcon;
    else if (fScale > 1.0f)
        fScale = 1.0f;
    const bool bPet = FurnitureParts::IsPetId(iItem);
    if (bPet)
        fScale = 1.0f;
    // Centres the scaled picture: 50 pixels at 1.35 take 67.5 of a 100-pixel box, so it starts 16
    // in. A pet, always at full size, may be larger than the box and then sticks out evenly on
    // both sides.
    const i32 x = ptTopLeft.x + (i32)(((f32)bw - fScale * (f32)strip.iWidth) / 2.0f);
    const i32 y = ptTopLeft.y + (i32)(((f32)bh - fScale * (f32)strip.iHeight) / 2.0f);
    g->DrawFrameZoomed(strip.pGrid, x, y, bPet ? FurnitureParts::PetIconFrame(iItem) : iFrame, false, 1.0f, fScale);
}
