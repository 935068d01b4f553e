/*
 * Sets up the GL context, renderer and graphics object in that order and opens a frame, so a test
 * can draw at once. Tests call Finish before they read pixels, and TearDown releases the objects
 * while the context still exists.
 */
#pragma once
// Drawing through the real renderer into a GLES 1.1 context and reading the
// pixels back: the screen is cleared to black, Finish ends the frame.
#include "graphics/vyoGraphics.h"
#include "graphics/vyoRenderer.h"
#include "graphics/vyoTexturePages.h"
#include "Platform/PlatformPaths.h"
#include "support/GLTestContext.h"
#include <cstdlib>

constexpr u32 GraphicsReadBack_c_uBlack = 0xFF000000;

class GraphicsReadBack : public GLTestContext {
protected:
    void SetUp() override
    {
        GLTestContext::SetUp();
        PlatformResetPaths();
        vyoTexturePages::Shutdown();
        vyoRenderer::Init(m_iWidth, m_iHeight);
        pGraphics = vyoGraphics::Create(m_iWidth, m_iHeight, "test", true, 32);
        vyoRenderer::BeginFrame(0, m_iWidth, m_iHeight);
        vyoRect screen = {0, 0, m_iWidth, m_iHeight};
        pGraphics->FillRect(&screen, GraphicsReadBack_c_uBlack);
    }
    void TearDown() override
    {
        vyoGraphics::Destroy();
        vyoTexturePages::Shutdown();
        vyoRenderer::Shutdown();
        GLTestContext::TearDown();
    }
    void Finish() { vyoRenderer::EndFrame(); }

    // Compares the three colour bytes one by one and ignores alpha. The tolerance leaves room for
    // rounding in the frame buffer.
    static bool Near(u32 a, u32 b, int tolerance = 12)
    {
        for (int shift = 0; shift < 24; shift += 8)
            if (std::abs((int)((a >> shift) & 0xFF) - (int)((b >> shift) & 0xFF)) > tolerance)
                return false;
        return true;
    }

    vyoGraphics* pGraphics = nullptr;
};
