/*
 * Checks the quads, fills and lines that vyoGraphics hands to the draw sink, without a GL context.
 * FakeAtlas supplies entries with chosen sizes and offsets, and RecordingSink keeps what is drawn.
 * Each test draws at simple coordinates and compares the recorded rectangles and colours with
 * values worked out by hand. Where a test draws more than once, it either clears the sink in
 * between or counts on from the earlier records.
 */
#include "graphics/vyoGraphics.h"
#include "graphics/vyoImageGrid.h"
#include "vyoFrameWork/graphics/ImageTestSupport.h"

#include <gtest/gtest.h>

namespace {

// The atlas and the sink are members, so they exist before SetUp creates the graphics object and
// outlive its destruction in TearDown.
class GraphicsDraw : public ::testing::Test {
protected:
    void SetUp() override { pGraphics = vyoGraphics::Create(800, 600, "test", true, 32); }
    void TearDown() override { vyoGraphics::Destroy(); }

    // Expects a single record, so clear the sink between draws. A failed ASSERT leaves this helper
    // only, and the calling test goes on.
    void ExpectOneQuad(const vyoRect& dest, const vyoRect& src)
    {
        ASSERT_EQ(sink.quads.size(), 1u);
        EXPECT_EQ(sink.quads[0].dest, dest);
        EXPECT_EQ(sink.quads[0].src, src);
    }

    FakeAtlas atlas;
    RecordingSink sink;
    vyoGraphics* pGraphics = nullptr;
};

} // namespace

// The tint's alpha byte multiplies the alpha argument: 0x80 with 1.0 gives 128/255, and 0xFF with
// 0.5 gives 0.5.
TEST_F(GraphicsDraw, TintedImageColours)
{
    vyoAtlasEntry* pEntry = atlas.Add("tint.png", 20, 10);
    pEntry->offsetX = 5; // a tinted draw ignores the draw offset
    vyoImage image("tint.png");
    struct Case {
        vyoColor colour;
        f32 alpha;
        f32 r, g, b, a;
    } cases[] = {
        {0x00FF0000, 0.5f, 1, 1, 1, 0.5f},           // below 0x1000000: no tint
        {0x80FF0000, 1.0f, 0, 0, 1, 128.0f / 255},   // blue, its alpha byte scaling
        {0xFF0000FF, 0.5f, 1, 0, 0, 0.5f},
        {0x00000000, 3.0f, 1, 1, 1, 1.0f},           // alpha clamped before it becomes a byte
        {0xFF00FF00, -1.0f, 0, 1, 0, 0.0f},
    };
    for (const Case& c : cases) {
        sink.Clear();
        pGraphics->DrawImageTinted(&image, 100, 50, c.colour, c.alpha);
        ASSERT_EQ(sink.quads.size(), 1u);
        const RecordedQuad& q = sink.quads[0];
        EXPECT_EQ(q.dest, (vyoRect{100, 50, 120, 60}));
        EXPECT_FLOAT_EQ(q.r, c.r);
        EXPECT_FLOAT_EQ(q.g, c.g);
        EXPECT_FLOAT_EQ(q.b, c.b);
        EXPECT_FLOAT_EQ(q.a, c.a) << std::hex << c.colour;
    }
}

TEST_F(GraphicsDraw, WholeImageAtPercent)
{
    // The texture area is 50 x 20 but is drawn at 100 x 40, so source and destination sizes
    // differ.
    vyoAtlasEntry* pEntry = atlas.Add("pic.png", 50, 20, 100, 40);
    pEntry->offsetX = 3;
    pEntry->offsetY = 4;
    vyoImage image("pic.png");
    pGraphics->DrawImage(&image, 10, 10);
    ExpectOneQuad({13, 14, 113, 54}, {0, 0, 50, 20});
    sink.Clear();
    pGraphics->DrawImageScaled(&image, 10, 10, 50, false);
    // The size is halved but the offset is not: 10 + 3 = 13 on the left, and 13 + 50 = 63 on the
    // right.
    ExpectOneQuad({13, 14, 63, 34}, {0, 0, 50, 20});
    sink.Clear();
    // Centred: full size, the batcher scales about the centre.
    pGraphics->DrawImageScaledAlpha(&image, 10, 10, 50, true, 0.25f);
    ExpectOneQuad({13, 14, 113, 54}, {0, 0, 50, 20});
    EXPECT_EQ(sink.quads[0].uCentre, 1);
    EXPECT_FLOAT_EQ(sink.quads[0].fScale, 0.5f);
    EXPECT_FLOAT_EQ(sink.quads[0].a, 0.25f);
}

TEST_F(GraphicsDraw, FramesAtPercentAndZoom)
{
    // Four columns and two rows put frame 5 at column 1, row 1. Its source is 25 x 25 because the
    // texture is half the drawn size.
    atlas.Add("grid.png", 100, 50, 200, 100); // 4 x 2 cells of 50 x 50 drawn
    vyoImageGrid grid("grid.png", 4, 2);
    // The lambdas capture nothing, so they convert to plain function pointers and the variants can
    // share one table.
    struct Case {
        const char* what;
        void (*draw)(vyoGraphics*, vyoImageGrid*);
        vyoRect dest;
    } cases[] = {
        {"natural", [](vyoGraphics* g, vyoImageGrid* p) { g->DrawFrame(p, 10, 20, 5); }, {10, 20, 60, 70}},
        {"percent", [](vyoGraphics* g, vyoImageGrid* p) { g->DrawFrameScaled(p, 10, 20, 5, 50, false); },
         {10, 20, 35, 45}},
        {"percent centred", [](vyoGraphics* g, vyoImageGrid* p) { g->DrawFrameScaled(p, 10, 20, 5, 50, true); },
         {22, 32, 47, 57}},
        {"zoom centred", [](vyoGraphics* g, vyoImageGrid* p) { g->DrawFrameZoomed(p, 10, 20, 5, true, 1, 2.0f); },
         {-15, -5, 85, 95}},
        {"cell by row and column",
         [](vyoGraphics* g, vyoImageGrid* p) { g->DrawGridCellScaled(p, 10, 20, 1, 1, 100, false); },
         {10, 20, 60, 70}},
    };
    for (const Case& c : cases) {
        sink.Clear();
        c.draw(pGraphics, &grid);
        ASSERT_EQ(sink.quads.size(), 1u) << c.what;
        // Centring moves the corner by half the size difference. At 50 percent that is (50 - 25) /
        // 2, cut to 12, so x is 22; at zoom 2 it is (50 - 100) / 2 = -25, so x is -15.
        EXPECT_EQ(sink.quads[0].dest, c.dest) << c.what;
        EXPECT_EQ(sink.quads[0].src, (vyoRect{25, 25, 50, 50})) << c.what;
        // Frames are centred through the destination rectangle itself, unlike whole images, which
        // leave it to the batcher.
        EXPECT_EQ(sink.quads[0].uCentre, 0) << c.what;
    }
}

TEST_F(GraphicsDraw, FrameTableFramesUseTheirOwnOffset)
{
    // The fields are x, y, offset x, offset y, width and height.
    std::vector<vyoAtlasFrame> frames = {{0, 0, 0, 0, 10, 10}, {40, 8, 6, -2, 12, 14}};
    vyoAtlasEntry* pEntry = atlas.AddFrames("anim.png", 64, 32, frames);
    vyoImageGrid grid("anim.png", 1, 1);
    pGraphics->DrawFrameTinted(&grid, 100, 100, 1, 0xFF00FF00, 200, false, 1.0f);
    // At 200 percent the frame's offset scales with its size: 100 + 6 * 2 = 112, 100 - 2 * 2 = 96,
    // and 12 x 14 becomes 24 x 28.
    ExpectOneQuad({112, 96, 136, 124}, {0, 0, 12, 14});
    EXPECT_EQ(sink.quads[0].pEntry, pEntry);
    // The draw moves the shared entry to the frame's place on the page, so the source rectangle
    // starts at 0, 0.
    EXPECT_EQ(pEntry->x, 40);
    EXPECT_FLOAT_EQ(sink.quads[0].g, 1.0f);
    EXPECT_FLOAT_EQ(sink.quads[0].r, 0.0f);
}

TEST_F(GraphicsDraw, StackedPartsFillTheirBands)
{
    for (int i = 0; i < 3; ++i)
        atlas.Add(("helpx0y" + std::to_string(i) + ".png").c_str(), 40, 30, 80, 60);
    // One column of three part images forms a single frame, so one draw call gives three quads,
    // each 60 lower than the one before.
    vyoImageGrid grid("help", ".png", 1, 3, 1, 1);
    pGraphics->DrawFrameAlpha(&grid, 5, 7, 0, 0.5f);
    ASSERT_EQ(sink.quads.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(sink.quads[i].dest, (vyoRect{5, 7 + 60 * i, 85, 7 + 60 * i + 60})) << i;
        EXPECT_EQ(sink.quads[i].src, (vyoRect{0, 0, 40, 30})) << i; // within the part
        EXPECT_STREQ(sink.quads[i].pEntry->name, ("helpx0y" + std::to_string(i) + ".png").c_str());
    }
}

// Null pointers and names without an atlas entry must be ignored quietly by the image, frame and
// rectangle calls.
TEST_F(GraphicsDraw, NothingWithoutImageOrEntry)
{
    vyoImage missing("nowhere.png");
    vyoImageGrid missingGrid("nowhere.png", 2, 2);
    pGraphics->DrawImage(nullptr, 0, 0);
    pGraphics->DrawImage(&missing, 0, 0);
    pGraphics->DrawFrame(nullptr, 0, 0, 1);
    pGraphics->DrawFrameAlpha(&missingGrid, 0, 0, 1, 1);
    pGraphics->DrawGridCellScaledAlpha(nullptr, 0, 0, 0, 0, 100, true, 1);
    pGraphics->FillRect(nullptr, 0xFFFFFFFF);
    pGraphics->DrawRect(nullptr, 0xFFFFFFFF);
    EXPECT_TRUE(sink.quads.empty());
    EXPECT_TRUE(sink.fills.empty());
}

TEST_F(GraphicsDraw, RectOutlineCoversBothEdges)
{
    vyoRect r = {10, 10, 20, 20};
    pGraphics->DrawRect(&r, 0xFF0000FF);
    ASSERT_EQ(sink.fills.size(), 4u);
    // The right and bottom edges belong to the outline, so the bars reach 21 and not 20. Each
    // corner pixel is covered by two bars.
    EXPECT_EQ(sink.fills[0].rect, (vyoRect{10, 10, 21, 11}));
    EXPECT_EQ(sink.fills[1].rect, (vyoRect{20, 10, 21, 21}));
    EXPECT_EQ(sink.fills[2].rect, (vyoRect{10, 20, 21, 21}));
    EXPECT_EQ(sink.fills[3].rect, (vyoRect{10, 10, 11, 21}));
    EXPECT_FLOAT_EQ(sink.fills[0].r, 1.0f);
    EXPECT_FLOAT_EQ(sink.fills[0].b, 0.0f);
}

TEST_F(GraphicsDraw, AxisLines)
{
    pGraphics->SetClipRect(vyoPoint(0, 0), vyoPoint(100, 100));
    struct Case {
        i32 x1, y1, x2, y2;
        bool drawn;
        // Ends may come in either order and both are included: y 8 to 2 becomes a one-pixel-wide
        // bar from 2 to 9.
        vyoRect rect;
    } cases[] = {
        {5, 8, 5, 2, true, {5, 2, 6, 9}},
        {9, 3, 2, 3, true, {2, 3, 10, 4}},
        {1, 1, 5, 5, false, {}},           // not an axis line
        {100, 10, 100, 20, false, {}},     // just outside: the overlap is strict
        {50, -10, 50, 10, true, {50, 0, 51, 11}}, // trimmed to the clip
    };
    for (const Case& c : cases) {
        sink.Clear();
        pGraphics->DrawAxisLine(c.x1, c.y1, c.x2, c.y2, 0xFFFFFFFF);
        ASSERT_EQ(sink.fills.size(), c.drawn ? 1u : 0u) << c.x1 << "," << c.y1;
        if (c.drawn) {
            EXPECT_EQ(sink.fills[0].rect, c.rect);
        }
    }
    pGraphics->ClearClipRect();
}

// Slanted lines are not trimmed. One end outside the clip drops the whole line, but an end on the
// right or bottom edge still counts as inside.
TEST_F(GraphicsDraw, LinesNeedBothEndsInsideTheClip)
{
    pGraphics->SetClipRect(vyoPoint(10, 10), vyoPoint(100, 100));
    struct Case {
        i32 x1, y1, x2, y2;
        bool drawn;
    } cases[] = {
        {10, 10, 100, 100, true}, // edges included
        {20, 30, 101, 50, false},
        {9, 30, 50, 50, false},
        {50, 50, 60, 9, false},
    };
    for (const Case& c : cases) {
        sink.Clear();
        pGraphics->DrawLine(c.x1, c.y1, c.x2, c.y2, 0x80FF8000, 0.25f, 0.75f);
        ASSERT_EQ(sink.lines.size(), c.drawn ? 1u : 0u) << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2;
    }
    sink.Clear();
    pGraphics->DrawLine(20, 30, 40, 50, 0x80FF8000, 0.25f, 0.75f);
    ASSERT_EQ(sink.lines.size(), 1u);
    // 0x80FF8000 holds blue 0xFF, green 0x80 and red 0.
    EXPECT_FLOAT_EQ(sink.lines[0].g, 128.0f / 255); // the colour's own alpha is not used
    EXPECT_FLOAT_EQ(sink.lines[0].b, 1.0f);
    EXPECT_FLOAT_EQ(sink.lines[0].a1, 0.25f);
    EXPECT_FLOAT_EQ(sink.lines[0].a2, 0.75f);
    pGraphics->ClearClipRect();
}

TEST_F(GraphicsDraw, FillRectTrimsTheCallersRectangleWhenClipping)
{
    pGraphics->SetClipRect(vyoPoint(0, 0), vyoPoint(800, 600));
    sink.bClip = true;
    vyoRect r = {-10, -10, 50, 50};
    pGraphics->FillRect(&r, 0x80000000);
    ASSERT_EQ(sink.fills.size(), 1u);
    EXPECT_EQ(sink.fills[0].rect, (vyoRect{0, 0, 50, 50}));
    // The trimming is written back to the caller's rectangle, so a caller that reuses it gets the
    // smaller one.
    EXPECT_EQ(r, (vyoRect{0, 0, 50, 50}));
    EXPECT_FLOAT_EQ(sink.fills[0].a, 128.0f / 255);

    vyoRect outside = {801, 0, 900, 50};
    pGraphics->FillRect(&outside, 0xFFFFFFFF);
    // Still one fill: a rectangle wholly outside the clip draws nothing.
    EXPECT_EQ(sink.fills.size(), 1u);

    sink.bClip = false; // the renderer does not clip: the rectangle stays
    vyoRect untouched = {-10, -10, 50, 50};
    pGraphics->FillRectRGBA(&untouched, 2.0f, 0.5f, -1.0f, 1.0f);
    // The clip rectangle is still set, but trimming depends on the sink reporting that clipping is
    // on.
    EXPECT_EQ(untouched, (vyoRect{-10, -10, 50, 50}));
    ASSERT_EQ(sink.fills.size(), 2u);
    EXPECT_FLOAT_EQ(sink.fills[1].r, 1.0f); // clamped
    EXPECT_FLOAT_EQ(sink.fills[1].b, 0.0f);
    pGraphics->ClearClipRect();
}
