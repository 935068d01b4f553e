// Temporary: the facade's lifecycle until the real one is in, so that the
// text operations can be built and tried on their own.
#include "graphics/vyoGraphics.h"

vyoGraphics* vyoGraphics::sm_pInstance = nullptr;

vyoGraphics::vyoGraphics(i32 iWidth, i32 iHeight, bool bWindowed, i32 iColorDepth)
{
    m_impl.iWidth = iWidth;
    m_impl.iHeight = iHeight;
    m_impl.iColorDepth = iColorDepth;
    (void)bWindowed;
    m_impl.clip = {0, 0, iWidth, iHeight};
}

vyoGraphics* vyoGraphics::Create(i32 iWidth, i32 iHeight, const char*, bool bWindowed, i32 iColorDepth)
{
    if (!sm_pInstance)
        sm_pInstance = new vyoGraphics(iWidth, iHeight, bWindowed, iColorDepth);
    return sm_pInstance;
}

vyoGraphics* vyoGraphics::Instance()
{
    return sm_pInstance;
}

void vyoGraphics::Destroy()
{
    delete sm_pInstance;
    sm_pInstance = nullptr;
}
