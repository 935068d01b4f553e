#include "support/GLTestContext.h"
#include <GLES/gl.h>
#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

void GLTestContext::SetUp()
{
#if defined(__SANITIZE_ADDRESS__)
    // The GL driver keeps a few allocations of its own for the whole process
    // (it is unloaded before the leak check runs); they are not ours to free.
    __lsan::ScopedDisabler driverAllocations;
#endif
    ASSERT_TRUE(m_window.Create("test", m_iWidth, m_iHeight, true)) << "no GLES 1.1 context";
}

void GLTestContext::TearDown() { m_window.Destroy(); }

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
