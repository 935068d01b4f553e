#include "Platform/ScreenMapping.h"
#include <gtest/gtest.h>

TEST(ScreenMapping, WideScreenRule)
{
    struct Case { f64 w, h; bool bWide; };
    const Case cases[] = {
        {2048, 1536, false}, // 1.333
        {1136, 640, true},   // 1.775
        {640, 1136, true},   // portrait frames count their long side too
        {1700, 1000, false}, // exactly 1.7 is below the float 1.7f
        {1920, 1080, true},
        {1920, 1200, false}, // 1.6
        {0, 0, false},
        {800, 0, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsWideDisplay(c.w, c.h), c.bWide) << c.w << " x " << c.h;
}

TEST(ScreenMapping, TouchConversion)
{
    struct Case {
        f64 fw, fh; f32 zoom; i32 panX, panY; i32 gw, gh; bool flip;
        f64 x, y; i32 gx, gy;
    };
    const Case cases[] = {
        // The bottom-right corner of a landscape view is the game's size.
        {800, 600, 1.0f, 0, 0, 800, 600, true, 800, 600, 800, 600},
        {1066, 600, 1.0f, 0, 0, 1066, 600, true, 1066, 600, 1066, 600},
        // A window twice the game's size halves every point, truncating.
        {1600, 1200, 1.0f, 0, 0, 800, 600, true, 801, 599, 400, 299},
        // Zoom 2 and a pan of 100 pixels.
        {800, 600, 2.0f, 100, 50, 800, 600, true, 400, 300, 250, 175},
        // A portrait frame trades the sides.
        {600, 800, 1.0f, 0, 0, 800, 600, false, 800, 600, 800, 600},
    };
    for (const Case& c : cases) {
        vyoTouchView v;
        v.fFrameWidth = c.fw;
        v.fFrameHeight = c.fh;
        v.fZoom = c.zoom;
        v.iPanX = c.panX;
        v.iPanY = c.panY;
        v.iGameWidth = c.gw;
        v.iGameHeight = c.gh;
        v.bFlipXY = c.flip;
        vyoPoint p(-1, -1);
        ASSERT_TRUE(ConvertTouchToGame(v, c.x, c.y, p));
        EXPECT_EQ(p, vyoPoint(c.gx, c.gy)) << c.x << "," << c.y;
    }
}

TEST(ScreenMapping, ViewWithoutSizeIsRefused)
{
    vyoTouchView v;
    vyoPoint p(7, 7);
    EXPECT_FALSE(ConvertTouchToGame(v, 10, 10, p)); // 0 x 0 frame
    v.fFrameWidth = 800;
    v.fFrameHeight = 600;
    v.fZoom = 0.0f;
    EXPECT_FALSE(ConvertTouchToGame(v, 10, 10, p));
    v.fZoom = 1.0f;
    EXPECT_FALSE(ConvertTouchToGame(v, 1e300, 10, p));
    EXPECT_EQ(p, vyoPoint(7, 7));
}
