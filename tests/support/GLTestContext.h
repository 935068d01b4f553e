#pragma once
// A hidden 800 x 600 window with a real GLES 1.1 context (Mesa, offscreen
// driver) for tests that draw and read pixels back.
#include "Platform/PlatformWindow.h"
#include <gtest/gtest.h>
#include <vector>

class GLTestContext : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // RGBA of one pixel in game coordinates (y pointing down).
    u32 ReadPixel(int x, int y) const;
    std::vector<u32> ReadAll() const;

    CPlatformWindow m_window;
    int m_iWidth = 800;
    int m_iHeight = 600;
};
