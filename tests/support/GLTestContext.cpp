#include "support/GLTestContext.h"
#include <GLES/gl.h>
#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

// The GL driver keeps allocations of its own for the whole process, made
// while contexts are created and while it draws, and it is unloaded before
// the leak check runs, so they cannot even be named. Allocations made while a
// context is open are left out of the leak check; the tests without GL still
// check ours.
void GLTestContext::SetUp()
{
#if defined(__SANITIZE_ADDRESS__)
    __lsan_disable();
#endif
    ASSERT_TRUE(m_window.Create("test", m_iWidth, m_iHeight, true)) << "no GLES 1.1 context";
}

void GLTestContext::TearDown()
{
    m_window.Destroy();
#if defined(__SANITIZE_ADDRESS__)
    __lsan_enable();
#endif
}

u32 GLTestContext::ReadPixel(int x, int y) const
{
    u8 px[4] = {0, 0, 0, 0};
    glReadPixels(x, m_iHeight - 1 - y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, px);
    return (u32)px[0] | ((u32)px[1] << 8) | ((u32)px[2] << 16) | ((u32)px[3] << 24);
}

std::vector<u32> GLTestContext::ReadAll() const
{
    std::vector<u32> all((size_t)m_iWidth * m_iHeight);
    glReadPixels(0, 0, m_iWidth, m_iHeight, GL_RGBA, GL_UNSIGNED_BYTE, all.data());
    return all;
}
