/*
 * Runs the renderer against a real OpenGL ES context and checks it in two ways: by reading pixels
 * after a finished frame, and by looking into the sprite batcher while a frame is still open.
 * Quads of opaque pages collect in a buffer per page, other primitives in ordered records over
 * shared buffers, and a depth that falls with each primitive keeps the submitted order across
 * both. The Rendering fixture writes small texture pages, looks up their entries and starts the
 * renderer. Zoom, pan and blend are renderer-wide state, so tests that change them reset them or
 * rely on the frame begin.
 */
#include "AtlasTestFiles.h"
#include "graphics/vyoRenderer.h"
#include "graphics/vyoSpriteBatcher.h"
#include "graphics/vyoTexturePages.h"
#include "support/GLTestContext.h"
#include <GLES/gl.h>
#include <gtest/gtest.h>
#include <algorithm>
#include <functional>

namespace {

using atlas::PvrFormat;

// Pixels as ReadPixel returns them, red in the lowest byte and alpha in the highest. Black has
// alpha 0 because it stands for the cleared background.
constexpr u32 c_uBlack = 0x00000000;
constexpr u32 c_uRed = 0xFF0000FF;
constexpr u32 c_uGreen = 0xFF00FF00;
constexpr u32 c_uBlue = 0xFFFF0000;
constexpr u32 c_uWhite = 0xFFFFFFFF;

// Three permanent 16 x 16 pages: 0 opaque green (RGB 565), 1 red and 2 white
// with alpha (RGBA 8888); page 1 also holds a premultiplied entry.
class Rendering : public GLTestContext {
protected:
    void SetUp() override
    {
        // Comes first because the textures and the renderer need the GL context.
        GLTestContext::SetUp();
        WriteSimplePage(m_bundle, 0, "green.png", 16, false, PvrFormat::RGB565, c_uGreen);
        IndexBuilder red;
        // Both entries cover the same 16 x 16 texels and differ only in the premultiplied flag, so
        // any difference between their records comes from that flag.
        red.Header(0, 16, 2).Entry("red.png", 0, 0, 0, 16, 16, 16, 16).Entry("redpm.png", 1, 0, 0, 16, 16, 16, 16);
        m_bundle.WriteBytes("tp1.dat", red.bytes);
        m_bundle.WriteTexture(1, 16, PvrFormat::RGBA8888, c_uRed);
        WriteSimplePage(m_bundle, 2, "white.png", 16, false, PvrFormat::RGBA8888, c_uWhite);
        // The lookups read the page files, so they have to follow the writing above.
        m_pGreen = vyoTexturePages::FindEntry("green.png");
        m_pRed = vyoTexturePages::FindEntry("red.png");
        m_pRedPm = vyoTexturePages::FindEntry("redpm.png");
        m_pWhite = vyoTexturePages::FindEntry("white.png");
        ASSERT_TRUE(m_pGreen && m_pRed && m_pRedPm && m_pWhite);
        // The depth and record tests rely on page 0 taking the opaque path.
        ASSERT_TRUE(vyoTexturePages::IsOpaque(0));
        vyoRenderer::Init(m_iWidth, m_iHeight);
    }
    void TearDown() override
    {
        // Reverse order of SetUp: the renderer and the pages go while the context that owns their
        // GL objects still exists.
        vyoRenderer::Shutdown();
        vyoTexturePages::Shutdown();
        GLTestContext::TearDown();
    }
    // For tests that read pixels. Primitives are only collected while draw runs, so the picture is
    // complete after EndFrame; tests that inspect records call BeginFrame and EndFrame themselves.
    void Frame(const std::function<void()>& draw)
    {
        vyoRenderer::BeginFrame(0, m_iWidth, m_iHeight);
        draw();
        vyoRenderer::EndFrame();
    }
    // Stretches the whole 16 x 16 source over the rectangle, untinted. Returns false if the
    // renderer is absent, the entry is null or the quad lies outside the clip.
    static bool Quad(vyoAtlasEntry* e, i32 x1, i32 y1, i32 x2, i32 y2, f32 a = 1.0f)
    {
        return vyoRenderer::DrawQuad(e, vyoPoint(x1, y1), vyoPoint(x2, y2), vyoPoint(0, 0), vyoPoint(16, 16), 0, 1, 1, 1, a, 1);
    }
    // The pixels just inside and just outside each corner of a rectangle.
    void ExpectRect(i32 x1, i32 y1, i32 x2, i32 y2, u32 color, const char* what)
    {
        // x2 and y2 are exclusive, so the last covered pixel is (x2 - 1, y2 - 1). The rectangle
        // needs a black pixel on every side and must not touch the window's edge.
        EXPECT_EQ(ReadPixel(x1, y1), color) << what;
        EXPECT_EQ(ReadPixel(x2 - 1, y2 - 1), color) << what;
        EXPECT_EQ(ReadPixel(x1 - 1, y1), c_uBlack) << what;
        EXPECT_EQ(ReadPixel(x1, y1 - 1), c_uBlack) << what;
        EXPECT_EQ(ReadPixel(x2, y2 - 1), c_uBlack) << what;
        EXPECT_EQ(ReadPixel(x2 - 1, y2), c_uBlack) << what;
    }
    static void ResetView()
    {
        // The anchor goes first because SetZoom derives the pan from it: 0 * 1 - 0 = 0. A zoom of
        // 1 is set outright, as only factors below 1 are relative.
        vyoRenderer::SetZoomAnchor(vyoPoint(0, 0));
        vyoRenderer::SetZoom(1.0f);
    }
    static vyoSpriteBatcher& Batcher() { return *vyoRenderer::GetBatcher(); }

    TempBundle m_bundle;
    vyoAtlasEntry* m_pGreen = nullptr;
    vyoAtlasEntry* m_pRed = nullptr;
    vyoAtlasEntry* m_pRedPm = nullptr;
    vyoAtlasEntry* m_pWhite = nullptr;
};

} // namespace

TEST_F(Rendering, QuadLandsWhereTheProjectionSays)
{
    Frame([&] {
        Quad(m_pRed, 100, 50, 140, 90);
        // Ends exactly at the window's corner, so pixel (799, 599) is the last one it covers.
        Quad(m_pGreen, 700, 500, 800, 600);
        // Higher than wide, so swapped axes would show at the pixels checked below.
        vyoRenderer::FillRect(vyoPoint(0, 0), vyoPoint(10, 20), 0, 0, 1, 1);
    });
    ExpectRect(100, 50, 140, 90, c_uRed, "red");
    EXPECT_EQ(ReadPixel(799, 599), c_uGreen) << "y points down: the bottom-right corner";
    EXPECT_EQ(ReadPixel(0, 0), c_uBlue) << "the top-left corner";
    EXPECT_EQ(ReadPixel(9, 19), c_uBlue);
    EXPECT_EQ(ReadPixel(10, 19), c_uBlack);
}

TEST_F(Rendering, EntriesCountPageRowsFromTheTop)
{
    // A page whose upper half is red and lower half blue, in each format.
    for (PvrFormat format : {PvrFormat::RGBA8888, PvrFormat::RGB565, PvrFormat::RGBA4444, PvrFormat::PVRTC4}) {
        std::vector<u32> px(32 * 32, c_uBlue);
        // The first 16 rows of the array are the top of the page.
        std::fill(px.begin(), px.begin() + 32 * 16, c_uRed);
        m_bundle.WriteTexture(3, 32, format, px);
        IndexBuilder b;
        b.Header(1, 32, 2).Entry("upper.png", 0, 8, 0, 16, 8, 16, 8).Entry("lower.png", 0, 8, 24, 16, 8, 16, 8);
        m_bundle.WriteBytes("tp3.dat", b.bytes);
        // Drops the loaded pages so that the rewritten tp3 is read anew for this format. The
        // fixture's own entries were found before this and are not used afterwards.
        vyoTexturePages::Shutdown();
        vyoAtlasEntry* upper = vyoTexturePages::FindEntry("upper.png");
        vyoAtlasEntry* lower = vyoTexturePages::FindEntry("lower.png");
        ASSERT_TRUE(upper && lower);
        Frame([&] {
            vyoRenderer::DrawQuadPlain(upper, vyoPoint(0, 0), vyoPoint(64, 32), vyoPoint(0, 0), vyoPoint(16, 8));
            vyoRenderer::DrawQuadPlain(lower, vyoPoint(0, 100), vyoPoint(64, 132), vyoPoint(0, 0), vyoPoint(16, 8));
        });
        // Each quad shows 8 page rows at four times their size, so its middle samples row 4 or row
        // 28, well away from the colour change at row 16 where PVRTC blends blocks. The mask
        // leaves the alpha byte out of the comparison.
        EXPECT_EQ(ReadPixel(32, 16) & 0xFFFFFF, c_uRed & 0xFFFFFF) << (int)format;
        EXPECT_EQ(ReadPixel(32, 116) & 0xFFFFFF, c_uBlue & 0xFFFFFF) << (int)format;
    }
}

TEST_F(Rendering, ZoomAndPanMoveTheView)
{
    // A point lands at its position times the zoom minus the pan. Pan(-50, -30) at zoom 2 stores
    // (100, 60), so x 100 lands at 200 - 100 = 100 and y 50 at 100 - 60 = 40.
    struct Case {
        const char* what;
        f32 zoom;
        i32 panX, panY; // handed to Pan
        vyoRect expected;
    } cases[] = {
        {"zoom 2 about the origin", 2.0f, 0, 0, {200, 100, 280, 180}},
        {"zoom 2 panned", 2.0f, -50, -30, {100, 40, 180, 120}},
        {"zoom 1 cannot pan", 1.0f, -50, -30, {100, 50, 140, 90}},
    };
    for (const Case& c : cases) {
        ResetView();
        vyoRenderer::SetZoom(c.zoom);
        // Follows SetZoom, because the distance is multiplied by the current zoom and SetZoom sets
        // the pan itself.
        vyoRenderer::Pan(c.panX, c.panY);
        Frame([&] { Quad(m_pRed, 100, 50, 140, 90); });
        ExpectRect(c.expected.x1, c.expected.y1, c.expected.x2, c.expected.y2, c_uRed, c.what);
    }
    // Relies on the zoom 1 case being the last in the table.
    EXPECT_EQ(vyoRenderer::GetPan(), vyoPoint(0, 0)) << "at zoom 1 the frame begin resets the pan";
    ResetView();
}

TEST_F(Rendering, ZoomIsClampedAndZoomingOutIsRelative)
{
    // Below 1 the value multiplies the current zoom, 2 * 0.75 = 1.5; from 1 upwards it replaces
    // it, so 1.25 after 1.5 gives 1.25 and not 1.875. The result stays between 1 and 2.
    struct Case {
        f32 start, factor, expected;
    } cases[] = {{2.0f, 0.5f, 1.0f}, {1.0f, 0.5f, 1.0f}, {1.0f, 3.0f, 2.0f}, {2.0f, 0.75f, 1.5f}, {1.5f, 1.25f, 1.25f}};
    for (const Case& c : cases) {
        ResetView();
        vyoRenderer::SetZoom(c.start);
        vyoRenderer::SetZoom(c.factor);
        EXPECT_FLOAT_EQ(vyoRenderer::GetZoom(), c.expected) << c.start << " x " << c.factor;
    }
    // The anchor stays put: pan = anchor * zoom - anchor.
    ResetView();
    vyoRenderer::SetZoomAnchor(vyoPoint(100, 51));
    vyoRenderer::SetZoom(1.5f);
    // 100 * 1.5 - 100 = 50, and 51 * 1.5 - 51 = 25.5 loses its fraction.
    EXPECT_EQ(vyoRenderer::GetPan(), vyoPoint(50, 25));
    vyoRenderer::Pan(10, 0);
    // The distance is scaled and subtracted: 50 - 10 * 1.5 = 35. The next call would give 35 -
    // 150, which stops at 0.
    EXPECT_EQ(vyoRenderer::GetPan(), vyoPoint(35, 25));
    vyoRenderer::Pan(100, 0);
    EXPECT_EQ(vyoRenderer::GetPan(), vyoPoint(0, 25)) << "negative pan becomes 0";
    ResetView();
}

TEST_F(Rendering, DepthKeepsPaintersOrderAcrossBothPasses)
{
    // The opaque page is drawn in the first pass whatever its place in the
    // frame; the depth decides what stays in front.
    struct Case {
        const char* what;
        bool opaqueFirst;
        u32 overlap;
    } cases[] = {{"opaque, then blended", true, c_uRed}, {"blended, then opaque", false, c_uGreen}};
    // A later primitive gets a smaller, nearer depth. When green is submitted last it is still
    // drawn first, and the depth test then rejects red in the overlap from 150 to 200.
    for (const Case& c : cases) {
        Frame([&] {
            if (c.opaqueFirst)
                Quad(m_pGreen, 100, 100, 200, 200);
            Quad(m_pRed, 150, 150, 250, 250);
            if (!c.opaqueFirst)
                Quad(m_pGreen, 100, 100, 200, 200);
        });
        EXPECT_EQ(ReadPixel(175, 175), c.overlap) << c.what;
        EXPECT_EQ(ReadPixel(110, 110), c_uGreen) << c.what;
        EXPECT_EQ(ReadPixel(240, 240), c_uRed) << c.what;
    }
}

TEST_F(Rendering, BlendedQuadsMixAndSolidRectsDrawUntextured)
{
    Frame([&] {
        Quad(m_pGreen, 0, 0, 100, 100);
        // Half-transparent red over green leaves about 255 / 2 = 128 in both channels.
        Quad(m_pRed, 0, 0, 100, 100, 0.5f);
        vyoRenderer::FillRect(vyoPoint(200, 0), vyoPoint(300, 100), 0, 0, 1, 1);
        Quad(m_pWhite, 400, 0, 500, 100);
    });
    const u32 mixed = ReadPixel(50, 50);
    EXPECT_NEAR((i32)(mixed & 0xFF), 128, 2);
    EXPECT_NEAR((i32)((mixed >> 8) & 0xFF), 128, 2);
    EXPECT_EQ(ReadPixel(250, 50), c_uBlue);
    EXPECT_EQ(ReadPixel(450, 50), c_uWhite) << "texturing comes back after a solid rectangle";
}

TEST_F(Rendering, LinesDrawTheirOwnSegments)
{
    Frame([&] {
        // The half puts the line through the centre of pixel row 200, so rounding cannot move it
        // to a neighbouring row.
        vyoRenderer::DrawLine(10, 200.5f, 100, 200.5f, 1, 1, 1, 1, 1, 1, 1, 1);
        // Splits the lines into two records, so the second has to start at its own offset in the
        // line buffer.
        Quad(m_pRed, 300, 300, 310, 310);
        vyoRenderer::DrawLine(10, 400.5f, 100, 400.5f, 0, 0, 1, 1, 0, 0, 1, 1);
    });
    EXPECT_EQ(ReadPixel(50, 200), c_uWhite);
    EXPECT_EQ(ReadPixel(50, 400), c_uBlue);
    // Lies between the two lines at an x that both cover; it stays black only if their ends are
    // not joined.
    EXPECT_EQ(ReadPixel(50, 300), c_uBlack);
}

TEST_F(Rendering, LargeBuffersAreDrawnInRunsOf16BitIndices)
{
    // More quads than 16-bit indices reach, in the shared and a page buffer.
    const i32 n = SpriteBatcher_c_iMaxIndexedQuads + 600;
    Frame([&] {
        for (i32 i = 0; i < n; ++i) {
            vyoRenderer::FillRect(vyoPoint(0, 0), vyoPoint(2, 2), 1, 1, 1, 1);
            Quad(m_pGreen, 10, 0, 12, 2);
        }
        // The two marker quads come after the index limit in their buffers; if the indices wrapped
        // around, they would be missing from the picture.
        vyoRenderer::FillRect(vyoPoint(300, 300), vyoPoint(310, 310), 0, 0, 1, 1);
        Quad(m_pGreen, 400, 300, 410, 310);
    });
    // The buffer counts vertices, four to each of the n filled rectangles, which confirms that the
    // limit was passed.
    EXPECT_GE(Batcher().GetSharedBuffer().used, 4 * n);
    EXPECT_EQ(ReadPixel(305, 305), c_uBlue);
    EXPECT_EQ(ReadPixel(405, 305), c_uGreen);
}

TEST_F(Rendering, DrawingWithoutRendererDoesNothing)
{
    // The texture pages stay loaded, so the refusals below come from the missing renderer and not
    // from the entry.
    vyoRenderer::Shutdown();
    EXPECT_FALSE(Quad(m_pRed, 0, 0, 10, 10));
    EXPECT_FALSE(vyoRenderer::FillRect(vyoPoint(0, 0), vyoPoint(1, 1), 1, 1, 1, 1));
    EXPECT_FALSE(vyoRenderer::DrawLine(0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1));
    EXPECT_FALSE(vyoRenderer::IsClipEnabled());
    // With the renderer back, the null entry itself must be the cause of the refusal.
    vyoRenderer::Init(m_iWidth, m_iHeight);
    EXPECT_FALSE(Quad(nullptr, 0, 0, 10, 10));
}

// ---- the batcher's records, without reading pixels ----

TEST_F(Rendering, RunsOfOneTextureAndBlendShareARecord)
{
    vyoRenderer::BeginFrame(0, m_iWidth, m_iHeight);
    Quad(m_pRed, 0, 0, 10, 10, 0.5f);
    Quad(m_pRed, 0, 0, 10, 10, 0.5f);
    EXPECT_EQ(Batcher().GetRecordCount(), 1);
    EXPECT_EQ(Batcher().GetRecord(0).count, 2);
    // A premultiplied entry at full alpha blends with (ONE, ONE_MINUS_SRC_ALPHA).
    Quad(m_pRedPm, 0, 0, 10, 10);
    // Has the settings of record 0 but opens a new record: only neighbours merge, since joining
    // distant quads would change the blending order.
    Quad(m_pRed, 0, 0, 10, 10, 0.5f);
    ASSERT_EQ(Batcher().GetRecordCount(), 3);
    EXPECT_EQ(Batcher().GetRecord(1).srcFactor, GL_ONE);
    // Counted in quads: two were stored before this one.
    EXPECT_EQ(Batcher().GetRecord(1).first, 2);
    EXPECT_EQ(Batcher().GetRecord(2).srcFactor, GL_SRC_ALPHA);
    // Quads of an opaque page open no record.
    Quad(m_pGreen, 0, 0, 10, 10);
    EXPECT_EQ(Batcher().GetRecordCount(), 3);
    EXPECT_EQ(Batcher().GetPageBuffer(0).used, 4);
    // Five primitives so far, four blended and one opaque. Opaque quads take a depth step as well,
    // which keeps the order between the two passes.
    EXPECT_FLOAT_EQ(Batcher().GetDepth(), 1.0f - 5 * SpriteBatcher_c_fDepthStep);
    vyoRenderer::EndFrame();
}

TEST_F(Rendering, CustomBlendLastsForOneRecord)
{
    vyoRenderer::BeginFrame(0, m_iWidth, m_iHeight);
    // Applies to the next record only: red gets it, and white is back to GL_SRC_ALPHA.
    vyoRenderer::SetBlendFunc(GL_ONE, GL_ONE);
    Quad(m_pRed, 0, 0, 10, 10);
    Quad(m_pWhite, 0, 0, 10, 10);
    vyoRenderer::FillRect(vyoPoint(0, 0), vyoPoint(1, 1), 1, 1, 1, 1);
    ASSERT_EQ(Batcher().GetRecordCount(), 3);
    EXPECT_EQ(Batcher().GetRecord(0).srcFactor, GL_ONE);
    EXPECT_EQ(Batcher().GetRecord(0).dstFactor, GL_ONE);
    EXPECT_EQ(Batcher().GetRecord(1).srcFactor, GL_SRC_ALPHA);
    // Filled rectangles have no texture, marked by -1, and so never share a record with a textured
    // quad.
    EXPECT_EQ(Batcher().GetRecord(2).texture, -1);
    EXPECT_EQ(Batcher().GetRecord(2).kind, eBatchKind_Solid);
    // A blend set between two filled rectangles belongs to the second.
    vyoRenderer::SetBlendFunc(GL_ONE, GL_ONE);
    vyoRenderer::FillRect(vyoPoint(0, 0), vyoPoint(1, 1), 1, 1, 1, 1);
    vyoRenderer::FillRect(vyoPoint(0, 0), vyoPoint(1, 1), 1, 1, 1, 1);
    // Three rectangles in a row that would otherwise merge give three records, because the custom
    // blend starts one at the second and ends it before the third.
    ASSERT_EQ(Batcher().GetRecordCount(), 5);
    EXPECT_EQ(Batcher().GetRecord(3).srcFactor, GL_ONE);
    EXPECT_EQ(Batcher().GetRecord(3).count, 1);
    EXPECT_EQ(Batcher().GetRecord(4).srcFactor, GL_SRC_ALPHA);
    vyoRenderer::EndFrame();
    // The frame begin restores clipping and blending.
    vyoRenderer::EnableClip(true);
    vyoRenderer::SetBlendFunc(GL_ONE, GL_ONE);
    vyoRenderer::BeginFrame(0, m_iWidth, m_iHeight);
    EXPECT_FALSE(vyoRenderer::IsClipEnabled());
    EXPECT_EQ(Batcher().GetBlendSrc(), GL_SRC_ALPHA);
    vyoRenderer::EndFrame();
}

TEST_F(Rendering, LineRecordsEachCoverTheirOwnLines)
{
    vyoRenderer::BeginFrame(0, m_iWidth, m_iHeight);
    for (int i = 0; i < 3; ++i)
        vyoRenderer::DrawLine(0, 0, 5, 5, 1, 1, 1, 1, 1, 1, 1, 1);
    Quad(m_pRed, 0, 0, 10, 10);
    for (int i = 0; i < 2; ++i)
        vyoRenderer::DrawLine(0, 0, 5, 5, 1, 1, 1, 1, 1, 1, 1, 1);
    // Lines, quad, lines: the quad between them closes the first line record.
    ASSERT_EQ(Batcher().GetRecordCount(), 3);
    EXPECT_EQ(Batcher().GetRecord(0).kind, eBatchKind_Lines);
    EXPECT_EQ(Batcher().GetRecord(0).first, 0);
    EXPECT_EQ(Batcher().GetRecord(0).count, 3);
    // Line records count in a line buffer of their own, so the quad in between does not move the
    // start: it is 3, after the first three lines.
    EXPECT_EQ(Batcher().GetRecord(2).first, 3);
    EXPECT_EQ(Batcher().GetRecord(2).count, 2);
    vyoRenderer::EndFrame();
}

TEST_F(Rendering, ClippingKeepsEdgesAndTrimsTextureCoordinates)
{
    vyoRenderer::BeginFrame(0, m_iWidth, m_iHeight);
    vyoRenderer::SetClipRect(vyoPoint(100, 10), vyoPoint(300, 200));
    vyoRenderer::EnableClip(true);
    // Its right edge equals the clip's left edge of 100; a quad is refused only when it ends
    // before that.
    EXPECT_TRUE(Quad(m_pRed, 90, 50, 100, 60)) << "touching the left edge";
    EXPECT_FALSE(Quad(m_pRed, 89, 50, 99, 60)) << "one pixel further out";
    EXPECT_FALSE(Quad(m_pRed, 150, 201, 160, 210));
    // Remembers where the next quad's four vertices will start; the refused quads have added none.
    const i32 first = Batcher().GetSharedBuffer().used;
    ASSERT_TRUE(Quad(m_pRed, 150, 0, 160, 20)); // half above the clip
    // Taken after the draw, because adding vertices may move the buffer.
    const vyoBatchVertex* v = &Batcher().GetSharedBuffer().vertices[(size_t)first];
    // On a 16-texel page half a texel is 1 / 32, so t runs from 31 / 32 at the top to 1 / 32 at
    // the bottom. Clipping y from 0 to 10 removes half of the 20 pixels, which moves the top to 16
    // / 32.
    const f32 t1 = 1.0f - 1.0f / 32, t2 = 1.0f / 32; // rows bottom-up, half a texel in
    EXPECT_FLOAT_EQ(v[0].y, 10.0f);
    EXPECT_FLOAT_EQ(v[0].t, t1 + (t2 - t1) / 2);
    EXPECT_FLOAT_EQ(v[2].t, t2);
    EXPECT_FLOAT_EQ(v[0].s, 1.0f / 32);
    vyoRenderer::EndFrame();
}

TEST_F(Rendering, CentreFlagScalesAboutTheMiddleAndRotatedEntriesTurn)
{
    vyoRenderer::BeginFrame(0, m_iWidth, m_iHeight);
    // The centre is (120, 110) and the size 40 x 20 grows to 60 x 30, so the corners become (90,
    // 95) and (150, 125).
    vyoRenderer::DrawQuad(m_pRed, vyoPoint(100, 100), vyoPoint(140, 120), vyoPoint(0, 0), vyoPoint(16, 16), 1, 1, 1, 1, 1, 1.5f);
    // Still used after two more quads are added, so this test must stay small enough for the
    // buffer not to grow and move.
    const vyoBatchVertex* v = &Batcher().GetSharedBuffer().vertices[0];
    EXPECT_FLOAT_EQ(v[0].x, 90.0f);
    EXPECT_FLOAT_EQ(v[0].y, 95.0f);
    EXPECT_FLOAT_EQ(v[3].x, 150.0f);
    EXPECT_FLOAT_EQ(v[3].y, 125.0f);
    // Without the flag the scale is ignored.
    vyoRenderer::DrawQuad(m_pRed, vyoPoint(100, 100), vyoPoint(140, 120), vyoPoint(0, 0), vyoPoint(16, 16), 0, 1, 1, 1, 1, 1.5f);
    // Vertices 4 to 7 belong to the second quad, whose left edge stays at 100.
    EXPECT_FLOAT_EQ(v[4].x, 100.0f);
    // A rotated entry's corners take the turned texture coordinates.
    vyoAtlasEntry turned;
    // Built by hand instead of looked up; its position stays at the default, so the coordinates
    // below depend on the source rectangle alone.
    turned.flags = eAtlasFlag_Rotated;
    turned.page = 1;
    vyoRenderer::DrawQuad(&turned, vyoPoint(0, 0), vyoPoint(8, 4), vyoPoint(0, 0), vyoPoint(8, 4), 0, 1, 1, 1, 1, 1);
    const vyoBatchVertex* r = &v[8];
    // The source (0, 0, 8, 4) is handed on as (4, 0, 0, 8).
    EXPECT_FLOAT_EQ(r[0].s, 0.0f / 16 - 1.0f / 32); // s2 of the turned source
    // The turned source runs from 4 down to 0, and half a texel is still added to s1 and taken
    // from s2, giving 9 / 32 and -1 / 32.
    EXPECT_FLOAT_EQ(r[3].s, 4.0f / 16 + 1.0f / 32); // s1
    EXPECT_FLOAT_EQ(r[0].t, (16.0f - 8) / 16 + 1.0f / 32); // t2
    EXPECT_FLOAT_EQ(r[1].t, 1.0f - 1.0f / 32);            // t1
    vyoRenderer::EndFrame();
}

TEST_F(Rendering, BuffersGrowByADoublingStep)
{
    vyoRenderer::BeginFrame(0, m_iWidth, m_iHeight);
    EXPECT_EQ(Batcher().GetPageBuffer(0).capacity, 32 * 4);
    for (i32 i = 0; i < 33; ++i)
        Quad(m_pGreen, 0, 0, 1, 1);
    // Quad 33 exceeds the first 32, and the buffer grows by 64 quads to 96. Quad 97 makes it grow
    // by 128 to 224, so each step is twice the last.
    EXPECT_EQ(Batcher().GetPageBuffer(0).capacity, 96 * 4);
    for (i32 i = 0; i < 64; ++i)
        Quad(m_pGreen, 0, 0, 1, 1);
    EXPECT_EQ(Batcher().GetPageBuffer(0).capacity, 224 * 4);
    // Two triangles, six indices, for each quad of four vertices.
    EXPECT_EQ(Batcher().GetPageBuffer(0).indexCapacity, 224 * 6);
    vyoRenderer::EndFrame();
}

TEST_F(Rendering, DepthBufferResolvesTheStepAndTheDepthStopsAtTheNearPlane)
{
    // A 16-bit buffer would merge neighbouring primitives' depths.
    GLint bits = 0;
    glGetIntegerv(GL_DEPTH_BITS, &bits);
    EXPECT_GE(bits, 24);
    vyoRenderer::BeginFrame(0, m_iWidth, m_iHeight);
    // Enough primitives to use up the whole depth range; a depth below 0 would lie beyond the near
    // plane and be clipped away.
    for (i32 i = 0; i < 100005; ++i)
        vyoRenderer::FillRect(vyoPoint(0, 0), vyoPoint(1, 1), 1, 1, 1, 1);
    EXPECT_GE(Batcher().GetDepth(), 0.0f);
    // Primitives past the range stay drawable, on the nearest depth.
    vyoRenderer::FillRect(vyoPoint(50, 50), vyoPoint(60, 60), 0, 0, 1, 1);
    vyoRenderer::EndFrame();
    EXPECT_EQ(ReadPixel(55, 55), c_uBlue);
}

TEST_F(Rendering, PortraitBackingTurnsTheGameAQuarter)
{
    // A 600 x 800 backing shows the game turned: game x runs down the
    // backing, game y runs from its right edge to the left. The window is
    // 800 x 600, so the backing's top 200 rows lie above it.
    vyoRenderer::BeginFrame(0, 600, 800);
    // Game y 0 to 10 becomes backing x 590 to 600, counted from the right edge. Game x 300 to 310
    // becomes backing rows 300 to 310, which are window rows 100 to 110 once the 200 hidden rows
    // are taken off.
    Quad(m_pRed, 300, 0, 310, 10);
    vyoRenderer::EndFrame();
    EXPECT_EQ(ReadPixel(595, 105), c_uRed);
    EXPECT_EQ(ReadPixel(585, 105), c_uBlack);
    // Puts back the window's viewport after the frame of a different size.
    glViewport(0, 0, m_iWidth, m_iHeight);
}
