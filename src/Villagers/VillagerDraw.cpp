// A villager drawn outside the world: the portrait of the villager screens
// and the face of the event dialog and the villager label.
#include "Utils/ImageIds.h"
#include "Utils/ImageManager.h"
#include "Villagers/Villager.h"
#include "Villagers/VillagerAnims.h"
#include "core/vyoRandom.h"
#include "graphics/vyoGraphics.h"
#include "graphics/vyoImageGrid.h"

namespace {

constexpr i32 c_iPortraitCel = 56;
constexpr i32 c_iFaceCel = 46;
// In age units, 20 to a shown year, so elder heads start at 45.
constexpr i32 c_iElderHeadAge = 900;
constexpr i32 c_iNumExpressions = 3;

// One expression shared by every portrait and face.
i32 g_iExpression = 0;

// Truncates, so 0.555 becomes 55 percent.
i32 Percent(f32 fScale) { return (i32)(fScale * 100.0f); }

// A null grid or a column outside it draws nothing, so callers need not test what the animation
// table returned. The row is not checked here.
void DrawCell(vyoImageGrid* pGrid, vyoPoint pt, i32 iRow, i32 iCell, f32 fScale)
{
    if (pGrid && iCell >= 0 && iCell < pGrid->GetColumns())
        vyoGraphics::Instance()->DrawGridCellScaledAlpha(pGrid, pt.x, pt.y, iRow, iCell, Percent(fScale), false, 1.0f);
}

// The body of cel iCel with its top-left at pt; where its head sits.
vyoPoint DrawBody(const CVillager& v, i32 iCel, vyoPoint pt, f32 fScale, bool bDraw)
{
    const CVillagerIdentity& id = v.m_sIdentity;
    // Without bDraw only the head position is worked out, so a head can be placed with no body
    // under it.
    if (bDraw) {
        vyoImageGrid* pGrid = nullptr;
        i32 iCell = 0;
        CVillagerAnims::BodyImage(iCel, 0, id.m_iSex, id.m_iBody, pGrid, iCell, fScale);
        DrawCell(pGrid, pt, id.m_iBody, iCell, fScale);
    }
    const vyoPoint head = CVillagerAnims::HeadAnchor(iCel, 0, id.m_iSex, id.m_iBody, fScale);
    return vyoPoint(pt.x + head.x, pt.y + head.y);
}

void DrawHead(const CVillager& v, i32 iFrame, vyoPoint ptHead, f32 fScale)
{
    const CVillagerIdentity& id = v.m_sIdentity;
    vyoImageGrid* pGrid = nullptr;
    i32 iCell = 0;
    const vyoPoint anchor = CVillagerAnims::HeadImage(iFrame, id.m_iSex, id.m_iFace, pGrid, iCell, fScale);
    // The right half of the grid holds the elder heads in the same order: with 12 columns, cell 2
    // becomes 8.
    if (pGrid && id.m_iAge >= c_iElderHeadAge)
        iCell += pGrid->GetColumns() / 2;
    DrawCell(pGrid, vyoPoint(ptHead.x - anchor.x, ptHead.y - anchor.y), id.m_iFace, iCell, fScale);
}

// Only the anchor is wanted; the grid and cell are dropped.
vyoPoint BodyAnchor(const CVillager& v, i32 iCel, f32 fScale)
{
    vyoImageGrid* pGrid = nullptr;
    i32 iCell = 0;
    return CVillagerAnims::BodyImage(iCel, 0, v.m_sIdentity.m_iSex, v.m_sIdentity.m_iBody, pGrid, iCell, fScale);
}

} // namespace

void CVillager::DrawPortrait(vyoPoint pt, bool bNewExpression)
{
    if (bNewExpression) {
        i32 e = g_iExpression;
        // Rolls until the expression differs from the last one. DrawFace may have left 5, which no
        // roll can equal, so the loop then ends at once.
        while (e == g_iExpression)
            e = RandomInt(c_iNumExpressions);
        g_iExpression = e;
    } else {
        // Rolls 0 to 20 pass, about 2 percent of calls, and the new expression may equal the old.
        const i32 iRoll = RandomInt(1000);
        if (iRoll <= 20)
            g_iExpression = RandomInt(c_iNumExpressions);
    }
    const vyoPoint anchor = BodyAnchor(*this, c_iPortraitCel, Scale());
    const vyoPoint head = DrawBody(*this, c_iPortraitCel, vyoPoint(pt.x - anchor.x, pt.y - anchor.y), Scale(), true);
    // The portrait heads are frames 12 to 14. The remainder keeps a 5 left by DrawFace in range:
    // 12 + 5 % 3 = 14.
    DrawHead(*this, 12 + g_iExpression % c_iNumExpressions, head, HeadScale());
}

// The point is either where the head sits or where the body's own anchor goes, as bHeadAtPoint
// says.
void CVillager::DrawFace(i32 x, i32 y, bool bHeadAtPoint, bool bWithBody, f32 fScale)
{
    // Used below directly as the head frame, and it also changes the shared expression: 5 and 2
    // both leave remainder 2 for the next portrait.
    g_iExpression = bHeadAtPoint ? 5 : 2;
    // Adults take the caller's scale alone; children are also shrunk by their own body and head
    // scales.
    const f32 fBody = IsChild() ? Scale() * fScale : fScale;
    const f32 fHead = IsChild() ? HeadScale() * fScale : fScale;
    if (bWithBody) {
        if (vyoImage* pShadow = CImageManager::Instance()->GetImage(eImage_PeepShadow1)) {
            vyoGraphics::Instance()->DrawImageScaled(pShadow, x - (i32)(34.0f * fBody), y - (i32)(32.0f * fBody), Percent(fBody),
                                                     false);
            // Pairs with the GetImage above, so it is called only when an image was obtained.
            CImageManager::Instance()->Release(eImage_PeepShadow1, false);
        }
    }
    // With the head at the point, the body is shifted back by its head anchor so that the neck
    // meets the head.
    const vyoPoint anchor = bHeadAtPoint ? CVillagerAnims::HeadAnchor(c_iFaceCel, 0, m_sIdentity.m_iSex, m_sIdentity.m_iBody, fBody)
                                         : BodyAnchor(*this, c_iFaceCel, fBody);
    const vyoPoint head = DrawBody(*this, c_iFaceCel, vyoPoint(x - anchor.x, y - anchor.y), fBody, bWithBody);
    DrawHead(*this, g_iExpression, bHeadAtPoint ? vyoPoint(x, y) : head, fHead);
}
