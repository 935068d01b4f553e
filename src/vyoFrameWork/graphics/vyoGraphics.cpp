// The facade's lifecycle, state, clip rectangle and input pump.
#include "graphics/vyoGraphics.h"
#include "core/vyoEventManager.h"
#include "core/vyoInputQueue.h"
#include "graphics/vyoRenderer.h"

vyoGraphics* vyoGraphics::sm_pInstance = nullptr;

namespace {

// The renderer's clip follows the facade's.
void ApplyRendererClip(bool bEnable, vyoPoint topLeft, vyoPoint bottomRight)
{
    // The rectangle is set before clipping is switched on, so the renderer does not clip to an
    // earlier one.
    if (bEnable)
        vyoRenderer::SetClipRect(topLeft, bottomRight);
    vyoRenderer::EnableClip(bEnable);
}

} // namespace

vyoGraphics* vyoGraphics::Create(i32 iWidth, i32 iHeight, const char* /*szTitle*/, bool /*bWindowed*/, i32 iColorDepth)
{
    // While a facade exists, the size and colour depth passed here are ignored.
    if (!sm_pInstance)
        sm_pInstance = new vyoGraphics(iWidth, iHeight, iColorDepth);
    return sm_pInstance;
}

vyoGraphics* vyoGraphics::Instance() { return sm_pInstance; }

void vyoGraphics::Destroy()
{
    delete sm_pInstance;
    // Clearing the pointer lets Create build a new facade and makes a second Destroy harmless.
    sm_pInstance = nullptr;
}

vyoGraphics::vyoGraphics(i32 iWidth, i32 iHeight, i32 iColorDepth)
{
    m_impl.iColorDepth = iColorDepth;
    m_impl.iWidth = iWidth;
    m_impl.iHeight = iHeight;
    m_impl.clip = vyoRect{0, 0, iWidth, iHeight};
}

void vyoGraphics::SetFrameRate(i32 iFps)
{
    if (iFps <= 0)
        return;
    m_impl.iFrameRate = iFps;
    // Whole milliseconds, rounded down: 60 fps gives 16, and a rate above 1000 gives 0.
    m_impl.iMsPerFrame = 1000 / iFps;
}

void vyoGraphics::SetClipRect(vyoPoint topLeft, vyoPoint bottomRight)
{
    m_impl.clip = vyoRect{topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
    ApplyRendererClip(true, topLeft, bottomRight);
}

void vyoGraphics::ClearClipRect()
{
    // DrawAxisLine and DrawLine test this rectangle even while the renderer's clipping is off, so
    // it must go back to the full screen here.
    m_impl.clip = vyoRect{0, 0, m_impl.iWidth, m_impl.iHeight};
    ApplyRendererClip(false, vyoPoint(0, 0), vyoPoint(m_impl.iWidth, m_impl.iHeight));
}

vyoPoint vyoGraphics::GetMousePos() const { return GetMousePosition(); }

void vyoGraphics::PumpInput()
{
    vyoInputQueue* pQueue = vyoInputQueue::Instance();
    vyoInputEvent ev;
    while (pQueue->Pop(ev)) {
        // An event of another type has already left the queue and is dropped.
        if (ev.iType < eInput_Move || ev.iType > eInput_Release)
            continue;
        vyoEventManager::Instance()->DispatchMouse(ev.iType + 1, vyoPoint(ev.x, ev.y));
    }
}
