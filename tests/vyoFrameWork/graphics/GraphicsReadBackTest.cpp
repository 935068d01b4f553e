// The facade's drawing through the real renderer, read back from a GLES 1.1
// context.
#include "GraphicsReadBackFixture.h"
#include "graphics/vyoImageGrid.h"

namespace {

constexpr u32 c_uBlack = GraphicsReadBack_c_uBlack;

} // namespace

TEST_F(GraphicsReadBack, RectOutlineCoversBothEdges)
{
    vyoRect r = {10, 10, 20, 20};
    pGraphics->DrawRect(&r, 0xFF0000FF);
    Finish();
    // Pixel 20, 20 is lit because the outline includes its right and bottom edges; 21, 21 is the
    // first one beyond.
    for (auto p : {vyoPoint(10, 10), vyoPoint(20, 20), vyoPoint(15, 10), vyoPoint(20, 15), vyoPoint(10, 20)})
        EXPECT_TRUE(Near(ReadPixel(p.x, p.y), 0xFF0000FF)) << p.x << "," << p.y << " " << std::hex << ReadPixel(p.x, p.y);
    for (auto p : {vyoPoint(15, 15), vyoPoint(21, 21), vyoPoint(9, 10), vyoPoint(15, 21)})
        EXPECT_TRUE(Near(ReadPixel(p.x, p.y), c_uBlack)) << p.x << "," << p.y << " " << std::hex << ReadPixel(p.x, p.y);
}

TEST_F(GraphicsReadBack, ClippedFillStaysInside)
{
    pGraphics->SetClipRect(vyoPoint(100, 100), vyoPoint(200, 200));
    // The clip is set twice: the facade trims with its own rectangle, while the renderer holds the
    // one used by GL and the switch that turns clipping on.
    vyoRenderer::SetClipRect(vyoPoint(100, 100), vyoPoint(200, 200));
    vyoRenderer::EnableClip(true);
    vyoRect r = {50, 50, 300, 300};
    pGraphics->FillRect(&r, 0xFF00FF00);
    pGraphics->ClearClipRect();
    Finish();
    // Only the part of the fill from 100 to 200 may be green; the other two points lie inside the
    // requested rectangle but outside the clip.
    EXPECT_TRUE(Near(ReadPixel(150, 150), 0xFF00FF00));
    EXPECT_TRUE(Near(ReadPixel(60, 60), c_uBlack));
    EXPECT_TRUE(Near(ReadPixel(250, 250), c_uBlack));
}
