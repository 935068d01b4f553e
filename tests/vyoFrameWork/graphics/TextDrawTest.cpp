/*
 * Draws short strings through vyoGraphics with a small test font and compares the glyphs that
 * reach a recorder with positions and colours worked out by hand. The fixture registers the font's
 * picture with the recorder, loads the font from it and makes it the default. A test then draws,
 * reads the recorded glyphs and clears the recorder when the next check must count from zero. The
 * letters a to d are 5 wide and 10 high at scale 1.
 */
#include "FontTestFont.h"
#include "graphics/vyoGraphics.h"
#include <gtest/gtest.h>

namespace {

class TextDrawTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The picture is registered first because the font is then loaded by that same file name.
        m_rec.AddImage("TestFont.png", 400, 10);
        ASSERT_TRUE(m_font.Load("TestFont.png", FontRecorder::Table(), 0));
        m_gfx = vyoGraphics::Create(800, 600, "test", true, 32);
        m_gfx->SetDefaultFont(&m_font);
    }
    void TearDown() override
    {
        // The default font is a pointer to a fixture member, so it is taken back before the
        // graphics object and the members go.
        m_gfx->SetDefaultFont(nullptr);
        vyoGraphics::Destroy();
    }
    std::vector<RecordedGlyph>& Glyphs() { return m_rec.Glyphs(); }

    FontRecorder m_rec;
    vyoFont m_font;
    vyoGraphics* m_gfx = nullptr;
};

TEST_F(TextDrawTest, DrawTextAdvancesThePenAndBreaksLines)
{
    m_gfx->DrawText("ab\nc~d", 100, 50);
    ASSERT_EQ(m_rec.DrawnText(), "abcd"); // the zero-width '~' is skipped
    EXPECT_EQ(Glyphs()[0].dst, (vyoRect{100, 50, 105, 60}));
    EXPECT_EQ(Glyphs()[1].dst, (vyoRect{105, 50, 110, 60}));
    EXPECT_EQ(Glyphs()[2].dst, (vyoRect{100, 60, 105, 70}));
    EXPECT_EQ(Glyphs()[3].dst, (vyoRect{105, 60, 110, 70}));
    m_rec.Clear();
    // At scale 1.5 the 5 wide 'a' comes to 7.5, which is cut to 7, and the next glyph starts
    // there. The height is 10 * 1.5 = 15.
    m_gfx->DrawText("a\x80", 0, 0, 0, nullptr, 1.5f); // no row: '!'
    ASSERT_EQ(m_rec.DrawnText(), "a!");
    EXPECT_EQ(Glyphs()[0].dst, (vyoRect{0, 0, 7, 15}));
    EXPECT_EQ(Glyphs()[1].dst, (vyoRect{7, 0, 10, 15}));
}

TEST_F(TextDrawTest, ColourRule)
{
    // Colour 0 stands for no tint, not for transparent black, so it draws like opaque white.
    // Otherwise the top byte is alpha and the lowest byte red: 0x80FFFFFF gives alpha 128 / 255,
    // and 0xFF000000 gives red 0.
    struct Case { vyoColor color; char c; vyoGlyphMode mode; f32 r, a; };
    const Case cases[] = {
        {0, 'a', eGlyphMode_Plain, 1.0f, 1.0f},
        {0xFFFFFFFFu, 'a', eGlyphMode_Plain, 1.0f, 1.0f},
        {0xFF0000FFu, 'a', eGlyphMode_Tinted, 1.0f, 1.0f},
        {0xFF000000u, 'a', eGlyphMode_Tinted, 0.0f, 1.0f},
        {0x80FFFFFFu, 'a', eGlyphMode_Tinted, 1.0f, 128.0f / 255.0f},
        {0xFF000000u, 127, eGlyphMode_Plain, 1.0f, 1.0f}, // the picture keeps its colours
        {0x800000FFu, 127, eGlyphMode_Alpha, 1.0f, 128.0f / 255.0f},
    };
    for (const Case& c : cases) {
        m_rec.Clear();
        const char text[2] = {c.c, 0};
        m_gfx->DrawText(text, 0, 0, c.color);
        ASSERT_EQ(Glyphs().size(), 1u);
        const vyoGlyphColor& got = Glyphs()[0].color;
        EXPECT_EQ(got.eMode, c.mode) << std::hex << c.color;
        EXPECT_FLOAT_EQ(got.r, c.r) << std::hex << c.color;
        EXPECT_FLOAT_EQ(got.a, c.a) << std::hex << c.color;
    }
}

TEST_F(TextDrawTest, AlignmentAndRuns)
{
    m_gfx->DrawTextRight("ab", 100, 0);
    m_gfx->DrawTextCentered("abc", 100, 0); // 15 wide: starts at 100 - 7
    ASSERT_EQ(Glyphs().size(), 5u);
    EXPECT_EQ(Glyphs()[0].dst.x1, 90);
    EXPECT_EQ(Glyphs()[2].dst.x1, 93);
    m_rec.Clear();
    // The result is the advance, 2 * 5 = 10, not the pen's end position, which would be 20.
    EXPECT_EQ(m_gfx->DrawTextRun("abcd", 2, 10, 0, false, 0, nullptr), 10);
    EXPECT_EQ(m_rec.DrawnText(), "ab");
    // The true flag only measures, so the recorder still holds the earlier "ab". The length 100
    // exceeds the text, which then ends at its terminator.
    EXPECT_EQ(m_gfx->DrawTextRun("ab\nc", 100, 10, 0, true, 0, nullptr), 5); // the last line's advance
    EXPECT_EQ(m_rec.DrawnText(), "ab");
    // Without any font nothing is drawn.
    m_gfx->SetDefaultFont(nullptr);
    EXPECT_EQ(m_gfx->DrawTextRun("ab", 2, 0, 0, false, 0, nullptr), 0);
    EXPECT_EQ(m_gfx->DrawTextBox("ab", 0, 0, 100, 0, nullptr, false, false, 0), 0);
    m_gfx->DrawText("ab", 0, 0);
    EXPECT_EQ(m_rec.DrawnText(), "ab");
}

// Word widths: "aa" 10, space 3, widest gap 5.
struct BoxCase {
    const char* name;
    const char* text;
    i32 width;
    bool centre;
    std::vector<i32> starts; // x of each drawn word
    i32 height;
};

TEST_F(TextDrawTest, TextBoxLayout)
{
    // A line of "aa bb cc" is 10 + 3 + 10 + 3 + 10 = 36 wide. In a box of 40 the 4 free pixels
    // widen both gaps to 5; in 35 it is one over and the gaps shrink; in 34 it is two over and
    // "cc" goes down.
    const BoxCase cases[] = {
        // Justified: the last word flush right; the pushed word leaves the
        // line one space wider (free 1, gaps 3 and 3+1 folded into the flush).
        {"justified", "aa bb cc dd", 40, false, {0, 13, 30, 0}, 20},
        {"stretched last line", "aa bb cc", 40, false, {0, 15, 30}, 10},
        {"sentence end stays left", "aa bb cc.", 50, false, {0, 13, 26}, 10},
        {"question stays left", "aa bb cc?", 50, false, {0, 13, 26}, 10},
        {"gap too wide", "aa bb cc", 60, false, {0, 13, 26}, 10},
        {"squeezed in, justified", "aa bb cc", 35, false, {0, 12, 25}, 10},
        {"squeezed in, centred", "aa bb cc", 35, true, {0, 12, 24}, 10},
        {"centred", "aa bb", 33, true, {5, 18}, 10},
        {"too far over goes down", "aa bb cc", 34, false, {0, 13, 0}, 20},
        {"word wider than the box", "abcdefghij", 20, false, {0}, 10},
        {"paragraphs", "aa\n\nbb", 100, false, {0, 0}, 30},
        {"indent kept", "  aa bb", 100, false, {0, 19}, 10}, // the spaces are drawn with the word
        {"punctuation words", "1,000 and/or 3.5 ...", 200, false, {0, 21, 42, 55, 64, 71}, 10},
    };
    for (const BoxCase& c : cases) {
        m_rec.Clear();
        const i32 h = m_gfx->DrawTextBox(c.text, 0, 0, c.width, 0, nullptr, false, c.centre, 0);
        EXPECT_EQ(h, c.height) << c.name;
        std::vector<i32> starts;
        // A word starts where a glyph does not touch the one before it on the same line. The
        // spaces between words are not drawn, so they leave that gap.
        for (size_t i = 0; i < Glyphs().size(); ++i) {
            const RecordedGlyph& g = Glyphs()[i];
            if (i == 0 || g.dst.x1 != Glyphs()[i - 1].dst.x2 || g.dst.y1 != Glyphs()[i - 1].dst.y1)
                starts.push_back(g.dst.x1);
        }
        EXPECT_EQ(starts, c.starts) << c.name;
    }
}

TEST_F(TextDrawTest, TextBoxLinesAndMeasuring)
{
    EXPECT_EQ(m_gfx->DrawTextBox("aa bb cc dd", 10, 100, 40, 0, nullptr, true, false, 0), 20);
    EXPECT_TRUE(Glyphs().empty());
    // The line gap tightens every line step.
    EXPECT_EQ(m_gfx->DrawTextBox("aa bb cc dd", 10, 100, 40, 0, nullptr, false, false, 3), 14);
    ASSERT_EQ(m_rec.DrawnText(), "aabbccdd");
    EXPECT_EQ(Glyphs()[0].dst.y1, 100);
    // Glyph 6 is the first 'd', on the second line: 100 + (10 - 3) = 107. Two steps of 7 also give
    // the height 14.
    EXPECT_EQ(Glyphs()[6].dst.y1, 107);
    EXPECT_EQ(Glyphs()[0].dst.x1, 10);
}

} // namespace
