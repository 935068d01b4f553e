/*
 * Collects one frame's world objects and draws them in ascending key order. Begin empties the list
 * and sets the view, AddElement fills the list, and DrawAll sorts it and hands each owner index to
 * the callback for its type. Those callbacks draw through the helpers here, which turn world
 * positions into screen positions with the view set by Begin. Owner callbacks outlast the frame,
 * so they need setting only once.
 */
#include "Utils/SceneManager.h"
#include "graphics/vyoGraphics.h"
#include <algorithm>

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
    // The fraction is cut off: a scale of 0.756 gives about 75 percent.
    sm_iScalePercent = (i32)(fScale * 100.0f);
}

bool CSceneManager::AddElement(i32 iOwnerType, i32 iIndex, i32 iLayer, i32 iDepth)
{
    if (sm_iNumElements >= SceneManager_c_iMaxElements)
        return false;
    // The shift is done unsigned so that negative layers work: layer -1 with depth 100 gives
    // -65536 + 100 = -65436, which sorts before layer 0. A depth outside 0..65535 reaches into a
    // neighbouring layer.
    sm_elements[sm_iNumElements++] = {iOwnerType, iIndex, (i32)((u32)iLayer << 16) + iDepth};
    return true;
}

void CSceneManager::SetOwnerCallback(i32 iOwnerType, DrawCallback pCallback)
{
    if (iOwnerType > 0 && iOwnerType < eSceneElement_NumberOf)
        sm_callbacks[iOwnerType] = pCallback;
}

// Owners add their elements kind by kind, so the list comes in far from key
// order. Each element is sorted as one number, the key above its place in
// the list: equal keys keep the order they were added in, and nothing is
// allocated.
void CSceneManager::SortByKey()
{
    // Static, which keeps some 40 KB off the stack but means that one sort at a time can use them.
    static u64 s_order[SceneManager_c_iMaxElements];
    static SceneElement s_sorted[SceneManager_c_iMaxElements];
    for (i32 i = 0; i < sm_iNumElements; ++i) {
        // Flipping the sign bit makes the signed key sort as unsigned.
        const u32 uKey = (u32)sm_elements[i].key ^ 0x80000000u;
        // Key -1 becomes 0x7FFFFFFF and key 0 becomes 0x80000000, so -1 still comes first.
        s_order[i] = ((u64)uKey << 32) | (u32)i;
    }
    std::sort(s_order, s_order + sm_iNumElements);
    // The cast drops the key and leaves the element's place in the unsorted list.
    for (i32 i = 0; i < sm_iNumElements; ++i)
        s_sorted[i] = sm_elements[(u32)s_order[i]];
    std::copy(s_sorted, s_sorted + sm_iNumElements, sm_elements);
}

void CSceneManager::DrawAll()
{
    SortByKey();
    for (i32 i = 0; i < sm_iNumElements; ++i) {
        const SceneElement& e = sm_elements[i];
        // AddElement takes any owner type, so the range is checked here before it indexes the
        // callbacks.
        if (e.ownerType <= 0 || e.ownerType >= eSceneElement_NumberOf)
            continue;
        if (DrawCallback pDraw = sm_callbacks[e.ownerType])
            pDraw(e.ownerIndex);
    }
}

vyoPoint CSceneManager::WorldToScreen(vyoPoint p)
{
    // The scaled part is cut towards zero before the offset is added: at scale 0.5 and offset 20,
    // x = 101 gives 50 + 20 = 70.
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
    // This call takes the scale as a float, so it keeps the fraction that the percent loses.
    vyoGraphics::Instance()->DrawFrameTintedZoomed(pGrid, s.x, s.y, iFrame, color, fAlpha, fZoom * sm_fScale);
}

void CSceneManager::DrawImageScaled(vyoImage* pImage, vyoPoint p, bool bCentre, f32 fZoom, f32 fAlpha)
{
    vyoPoint s = WorldToScreen(p);
    // The product is cut to a whole percent: 75 at zoom 1.5 is 112.5 and becomes 112.
    vyoGraphics::Instance()->DrawImageScaledAlpha(pImage, s.x, s.y, (i32)((f32)sm_iScalePercent * fZoom), bCentre, fAlpha);
}

void CSceneManager::DrawGridCell(vyoImageGrid* pGrid, vyoPoint p, i32 iRow, i32 iColumn, f32 fZoom, f32 fAlpha)
{
    vyoPoint s = WorldToScreen(p);
    vyoGraphics::Instance()->DrawGridCellScaledAlpha(pGrid, s.x, s.y, iRow, iColumn,
                                                     (i32)((f32)sm_iScalePercent * fZoom), false, fAlpha);
}
