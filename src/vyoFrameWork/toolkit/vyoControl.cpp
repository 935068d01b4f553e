/*
 * Converts between scene-relative and screen coordinates, and gives the controls one shared way to
 * register event halves and choose a font.
 */
#include "toolkit/vyoControl.h"
#include "core/vyoEventManager.h"
#include "graphics/vyoGraphics.h"
#include "toolkit/vyoScene.h"

vyoPoint GetSceneOrigin(const vyoScene* pScene)
{
    if (!pScene)
        return vyoPoint(0, 0);
    vyoRect rect;
    pScene->GetRect(&rect);
    return vyoPoint(rect.x1, rect.y1);
}

bool IsInSceneRect(const vyoScene* pScene, const vyoRect& rect, vyoPoint pt, i32 iGrow)
{
    const vyoPoint origin = GetSceneOrigin(pScene);
    const i32 x = pt.x - origin.x;
    const i32 y = pt.y - origin.y;
    // With the scene at x 100, a rectangle from 10 to 20 and a grow of 30, screen x from 80 to 150
    // hits.
    return x >= rect.x1 - iGrow && x <= rect.x2 + iGrow && y >= rect.y1 - iGrow && y <= rect.y2 + iGrow;
}

vyoRect OffsetRect(const vyoRect& rect, vyoPoint offset)
{
    return vyoRect{rect.x1 + offset.x, rect.y1 + offset.y, rect.x2 + offset.x, rect.y2 + offset.y};
}

// The caller's flag is passed by reference and takes Register's answer, so a refused registration
// leaves it false.
void SetHandlerRegistered(vyoEventHandler* pHandler, bool& bRegistered, bool bOn, i32 iFlags)
{
    vyoEventManager* pManager = vyoEventManager::Instance();
    if (bOn)
        bRegistered = pManager->Register(pHandler, iFlags, false);
    else {
        pManager->Unregister(pHandler);
        bRegistered = false;
    }
}

vyoFont* GetControlFont(vyoFont* pFont)
{
    if (pFont)
        return pFont;
    vyoGraphics* pGraphics = vyoGraphics::Instance();
    return pGraphics ? pGraphics->GetDefaultFont() : nullptr;
}
