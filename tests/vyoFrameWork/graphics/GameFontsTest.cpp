// The four game fonts on the generated bundle: their tables fit their
// images, and their glyphs are drawn from their atlas entries.
#include <optional>
#include "support/ScopedBundle.h"
#include "Platform/PlatformPaths.h"
#include "graphics/SegoeFonts.h"
#include "graphics/vyoDrawSink.h"
#include "graphics/vyoGraphics.h"
#include "graphics/vyoRenderer.h"
#include "graphics/vyoTexturePages.h"
#include "support/GLTestContext.h"
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

// Gives each test a GL context, the generated bundle and freshly loaded texture pages.
class GameFontsTest : public GLTestContext {
protected:
    void SetUp() override
    {
        GLTestContext::SetUp();
        // The generated bundle, also when the test runs outside ctest.
        m_bundleScope.emplace(KH_BUNDLE_DIR);
        // Pages left from an earlier test are dropped first, and the bundle folder is already set
        // when Init runs.
        vyoTexturePages::Shutdown();
        vyoRenderer::Init(800, 600);
        vyoTexturePages::Init(80);
    }
    void TearDown() override
    {
        // Taken down in reverse: graphics, pages and renderer go while the GL context still
        // exists, and the bundle folder is released last.
        vyoGraphics::Destroy();
        vyoTexturePages::Shutdown();
        vyoRenderer::Shutdown();
        GLTestContext::TearDown();
        m_bundleScope.reset();
    }

    std::optional<ScopedBundle> m_bundleScope;
};

TEST_F(GameFontsTest, TablesMatchTheirImages)
{
    // The fonts load in their constructors, so they are made here, after SetUp. The row count
    // follows from the codes: 32 to 127 gives 96 rows, and 162 to lastLatin the rest. For Segoe24
    // that is 162 to 181, 20 rows, 116 in total.
    struct Case { std::unique_ptr<vyoFont> font; i32 rows; i32 lineHeight; i32 lastLatin; };
    Case cases[] = {
        {std::make_unique<Segoe24>(), 116, 19, 181},
        {std::make_unique<Segoe24Bold>(), 108, 19, 173},
        {std::make_unique<Segoe32Bold>(), 123, 26, 188},
        {std::make_unique<Segoe36Bold>(), 104, 29, 169},
    };
    for (Case& c : cases) {
        ASSERT_TRUE(c.font->IsLoaded()) << c.rows;
        const vyoFontImpl* impl = c.font->GetImpl();
        EXPECT_EQ(impl->GetRowCount(), c.rows);
        EXPECT_EQ(c.font->GetLineHeight(), c.lineHeight);
        vyoRect bang, r;
        impl->GetGlyph('!', &bang);
        for (i32 code = 32; code <= 255; ++code) {
            impl->GetGlyph(code, &r);
            // Codes 128 to 161 and those above lastLatin have no row and must give the '!' glyph.
            const bool bHasRow = code <= 127 || (code >= 162 && code <= c.lastLatin);
            if (!bHasRow) {
                EXPECT_EQ(r, bang) << code;
                continue;
            }
            EXPECT_GT(r.Width(), 0) << code;
            EXPECT_EQ(r.Height(), c.lineHeight) << code;
            EXPECT_LE(r.x2, 512) << code;
            EXPECT_LE(r.x2, impl->GetImageWidth()) << code;
            EXPECT_LE(r.y2, impl->GetImageHeight()) << code;
        }
    }
}

// The glyph quads of a text go to the font's atlas entry, with the glyph
// rectangles of its table as source.
class QuadSink : public vyoDrawSink {
public:
    struct Quad { vyoAtlasEntry* entry; vyoRect dst, src; f32 r, g, b, a; };
    // Installs itself for its own lifetime, so text drawn meanwhile lands in quads instead of
    // reaching the renderer.
    QuadSink() { vyoDrawSink::Install(this); }
    ~QuadSink() override { vyoDrawSink::Install(nullptr); }
    bool DrawQuad(vyoAtlasEntry* pEntry, vyoPoint destTL, vyoPoint destBR, vyoPoint srcTL, vyoPoint srcBR, u8,
                  f32 r, f32 g, f32 b, f32 a, f32) override
    {
        // Joins the corner points into rectangles so that they compare directly with glyph
        // rectangles.
        quads.push_back({pEntry, {destTL.x, destTL.y, destBR.x, destBR.y}, {srcTL.x, srcTL.y, srcBR.x, srcBR.y},
                         r, g, b, a});
        return true;
    }
    bool FillRect(vyoPoint, vyoPoint, f32, f32, f32, f32) override { return true; }
    bool DrawLine(f32, f32, f32, f32, f32, f32, f32, f32, f32, f32, f32, f32) override { return true; }
    bool IsClipEnabled() override { return false; }
    std::vector<Quad> quads;
};

TEST_F(GameFontsTest, TextGoesToTheFontEntry)
{
    Segoe32Bold font;
    ASSERT_TRUE(font.IsLoaded());
    vyoGraphics* gfx = vyoGraphics::Create(800, 600, "t", false, 32);
    QuadSink sink;
    // The colour is 0xAABBGGRR: alpha 0x80, which is 128, and red 0xFF with no green or blue.
    gfx->DrawText("Hi", 100, 50, 0x800000FFu, &font);
    ASSERT_EQ(sink.quads.size(), 2u);
    vyoRect h, i;
    font.GetImpl()->GetGlyph('H', &h);
    font.GetImpl()->GetGlyph('i', &i);
    EXPECT_EQ(sink.quads[0].entry, vyoTexturePages::FindEntry("Segoe32Bold.png"));
    // The source is the table's own rectangle, relative to the font's entry and not to the page.
    EXPECT_EQ(sink.quads[0].src, h);
    EXPECT_EQ(sink.quads[0].dst, (vyoRect{100, 50, 100 + h.Width(), 50 + 26}));
    EXPECT_EQ(sink.quads[1].src, i);
    // 'i' starts exactly where 'H' ends, so this font adds no spacing between glyphs.
    EXPECT_EQ(sink.quads[1].dst.x1, 100 + h.Width());
    EXPECT_FLOAT_EQ(sink.quads[1].r, 1.0f);
    EXPECT_FLOAT_EQ(sink.quads[1].g, 0.0f);
    EXPECT_FLOAT_EQ(sink.quads[1].a, 128.0f / 255.0f);
}

} // namespace
