#include "Utils/SceneManager.h"
#include "graphics/vyoGraphics.h"

SceneElement CSceneManager::sm_elements[SceneManager_c_iMaxElements];
i32 CSceneManager::sm_iNumElements = 0;
vyoPoint CSceneManager::sm_offset;
f32 CSceneManager::sm_fScale = 1.0f;
i32 CSceneManager::sm_iScalePercent = 100;
CSceneManager::DrawCallback CSceneManager::sm_callbacks[eSceneElement_NumberOf] = {};

void CSceneManager::Begin(vyoPoint offset, f32 fScale)
{
    sm_iNumElements = 0;
    sm_offset = offset;
    sm_fScale = fScale;
    sm_iScalePercent = (i32)(fScale * 100.0f);
}

bool CSceneManager::AddElement(i32 iOwnerType, i32 iIndex, i32 iLayer, i32 iDepth)
{
    if (sm_iNumElements >= SceneManager_c_iMaxElements)
        return false;
    sm_elements[sm_iNumElements++] = {iOwnerType, iIndex, (i32)((u32)iLayer << 16) + iDepth};
    return true;
}

void CSceneManager::SetOwnerCallback(i32 iOwnerType, DrawCallback pCallback)
{
    if (iOwnerType > 0 && iOwnerType < eSceneElement_NumberOf)
        sm_callbacks[iOwnerType] = pCallback;
}

// Stable insertion sort: equal keys keep the order they were added in, and a
// list that is nearly in order from the last frame costs little.
void CSceneManager::SortByKey()
{
    for (i32 i = 1; i < sm_iNumElements; ++i) {
        SceneElement e = sm_elements[i];
        i32 j = i - 1;
        while (j >= 0 && sm_elements[j].key > e.key) {
            sm_elements[j + 1] = sm_elements[j];
            --j;
        }
        sm_elements[j + 1] = e;
    }
}

void CSceneManager::DrawAll()
{
    SortByKey();
    for (i32 i = 0; i < sm_iNumElements; ++i) {
        const SceneElement& e = sm_elements[i];
        if (e.ownerType <= 0 || e.ownerType >= eSceneElement_NumberOf)
            continue;
        if (DrawCallback pDraw = sm_callbacks[e.ownerType])
            pDraw(e.ownerIndex);
    }
}

vyoPoint CSceneManager::WorldToScreen(vyoPoint p)
{
    return vyoPoint((i32)(sm_fScale * (f32)p.x) + sm_offset.x, (i32)(sm_fScale * (f32)p.y) + sm_offset.y);
}

void CSceneManager::DrawImage(vyoImage* pImage, vyoPoint p, f32 fAlpha)
{
    vyoPoint s = WorldToScreen(p);
    vyoGraphics::Instance()->DrawImageScaledAlpha(pImage, s.x, s.y, sm_iScalePercent, false, fAlpha);
}

void CSceneManager::DrawFrame(vyoImageGrid* pGrid, vyoPoint p, i32 iFrame, f32 fAlpha)
{
    vyoPoint s = WorldToScreen(p);
    vyoGraphics::Instance()->DrawFrameScaledAlpha(pGrid, s.x, s.y, iFrame, sm_iScalePercent, false, fAlpha);
}

void CSceneManager::DrawFrameTinted(vyoImageGrid* pGrid, vyoPoint p, i32 iFrame, vyoColor color, f32 fAlpha, f32 fZoom)
{
    vyoPoint s = WorldToScreen(p);
    vyoGraphics::Instance()->DrawFrameTintedZoomed(pGrid, s.x, s.y, iFrame, color, fAlpha, fZoom * sm_fScale);
}

void CSceneManager::DrawImageScaled(vyoImage* pImage, vyoPoint p, bool bCentre, f32 fZoom, f32 fAlpha)
{
    vyoPoint s = WorldToScreen(p);
    vyoGraphics::Instance()->DrawImageScaledAlpha(pImage, s.x, s.y, (i32)((f32)sm_iScalePercent * fZoom), bCentre, fAlpha);
}

void CSceneManager::DrawGridCell(vyoImageGrid* pGrid, vyoPoint p, i32 iRow, i32 iColumn, f32 fZoom, f32 fAlpha)
{
    vyoPoint s = WorldToScreen(p);
    vyoGraphics::Instance()->DrawGridCellScaledAlpha(pGrid, s.x, s.y, iRow, iColumn,
                                                     (i32)((f32)sm_iScalePercent * fZoom), false, fAlpha);
}
