/*
 * Checks how vyoFont loads a glyph table, finds glyphs, measures text and wraps it, using a small
 * font whose widths can be added up by hand. A FontRecorder supplies fake images by name, so Load
 * runs without atlas files. The fixture registers three images and loads the main font before each
 * test; tests that need other spacing or another table load a font of their own. Wrapping is
 * tested line by line first, then through the height and line-break calls.
 */
#include "FontTestFont.h"
#include <gtest/gtest.h>
#include <cstring>

namespace {

// m_rec is declared before m_font, so the fake factory is in place before the font loads and is
// removed after the font is destroyed.
class FontTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_rec.AddImage("TestFont.png", 400, 10);
        m_rec.AddImage("Narrow.png", 12, 40);
        m_rec.AddImage("Empty.png", 0, 0);
        ASSERT_TRUE(m_font.Load("TestFont", FontRecorder::Table(), 0));
    }

    FontRecorder m_rec;
    vyoFont m_font;
};

TEST_F(FontTest, LoadNamesTheImageAndRefusesMissingOrEmptyImages)
{
    // SetUp passed "TestFont" without an extension, so Load has to append ".png" before it asks
    // the factory.
    EXPECT_EQ(m_rec.Requested().front(), "TestFont.png");
    EXPECT_EQ(m_font.GetLineHeight(), TestFont_c_iLineHeight);

    vyoFont missing;
    EXPECT_FALSE(missing.Load("Nowhere.png", FontRecorder::Table(), 0));
    EXPECT_FALSE(missing.IsLoaded());
    vyoFont empty;
    EXPECT_FALSE(empty.Load("Empty.png", FontRecorder::Table(), 0));
    // A font that is not loaded measures and wraps nothing.
    char buf[16] = "x";
    EXPECT_EQ(empty.GetTextWidth("abc"), 0);
    EXPECT_EQ(empty.GetTextHeight("abc"), 0);
    EXPECT_EQ(empty.WrapLine("abc", buf, 16, 100, nullptr, false), nullptr);
    empty.BreakLines("abc", buf, 16, 100, false);
    // buf started as "x", so an empty string here proves that the calls wrote a terminator.
    EXPECT_STREQ(buf, "");
}

TEST_F(FontTest, GlyphLookupFallsBackAndBoundsRowNumbers)
{
    const vyoFontImpl* impl = m_font.GetImpl();
    vyoRect bang, r;
    impl->GetGlyph('!', &bang);
    impl->GetGlyph(200, &r); // no row: the '!' glyph
    EXPECT_EQ(r, bang);
    impl->GetGlyph(-94, &r); // the stored negative char stands for 162
    EXPECT_EQ(r.Width(), 9);
    impl->GetGlyph(162, &r);
    EXPECT_EQ(r.Width(), 9);
    // Above 255 a code addresses row (code & 0x7FFF) directly; rows that do
    // not exist give row 0.
    vyoRect row1;
    // 0x8001 & 0x7FFF is 1, the row after '!'. The table lays its glyphs side by side, so that row
    // starts where '!' ends.
    impl->GetGlyph(0x8001, &row1);
    EXPECT_EQ(row1.x1, bang.x2);
    impl->GetGlyph(257, &r);
    EXPECT_EQ(r, bang);
    impl->GetGlyph(0x7FFF, &r);
    EXPECT_EQ(r, bang);
    impl->GetGlyph(0x12345, &r);
    EXPECT_EQ(r, bang);
}

TEST_F(FontTest, GlyphsPastTheImageEdgeMoveIntoNewBands)
{
    // Four lower-case glyphs in one row of a 12-pixel-wide image.
    const vyoGlyphRow rows[] = {{'a', 0, 0, 5, 10}, {'b', 5, 0, 10, 10}, {'c', 10, 0, 15, 10}, {'d', 15, 0, 20, 10},
                                {0, 0, 0, 0, 0}};
    vyoFont font;
    ASSERT_TRUE(font.Load("Narrow.png", rows, 0));
    vyoRect r;
    font.GetImpl()->GetGlyph('b', &r);
    EXPECT_EQ(r, (vyoRect{5, 0, 10, 10}));
    // 'c' would end at x 15 in an image 12 wide. It restarts at x 0, one glyph height plus a pixel
    // further down (0 + 10 + 1 = 11), and 'd' follows it by the same shift of 10 to the left.
    font.GetImpl()->GetGlyph('c', &r);
    EXPECT_EQ(r, (vyoRect{0, 11, 5, 21}));
    font.GetImpl()->GetGlyph('d', &r);
    EXPECT_EQ(r, (vyoRect{5, 11, 10, 21}));
}

TEST_F(FontTest, WidthAndHeight)
{
    // Width is that of the widest line, while each '\n' adds a line to the height even when no
    // text follows: "a\nb\n" counts three lines.
    struct Case { const char* text; f32 scale; i32 width; i32 height; };
    const Case cases[] = {
        {"", 1.0f, 0, 10},
        {"ab", 1.0f, 10, 10},
        {"ab\nabcd", 1.0f, 20, 20},
        {"a\nb\n", 1.0f, 5, 30},
        {"\n\n", 1.0f, 0, 30},
        {"a!", 1.5f, 7 + 3, 10},   // each glyph's advance is truncated on its own
        {"ab\x80", 1.0f, 12, 10}, // no row: the '!' glyph
    };
    for (const Case& c : cases) {
        EXPECT_EQ(m_font.GetTextWidth(c.text, c.scale), c.width) << c.text;
        EXPECT_EQ(m_font.GetTextHeight(c.text), c.height) << c.text;
    }
    // With spacing the widest line loses its trailing spacing.
    vyoFont spaced;
    ASSERT_TRUE(spaced.Load("TestFont.png", FontRecorder::Table(), 1));
    EXPECT_EQ(spaced.GetTextWidth("ab\nabcd"), 4 * 6 - 1);
}

// One text and the lines expected from repeated WrapLine calls. Unused slots of lines are null and
// end the loop, so at most three lines fit.
struct WrapCase {
    const char* text;
    i32 width;
    bool join;
    const char* lines[4];
    bool paragraphEnds[4];
};

TEST_F(FontTest, WrapLine)
{
    // Lower case is 5 wide and a space 3. In "ab cd" at width 12 the word takes 10 and the space
    // would reach 13, so the line breaks there and the next begins at 'c'.
    const WrapCase cases[] = {
        {"one  two\n\nthree", 1000, false, {"one two", "three"}, {false, false}},
        {"one  two\n\nthree", 1000, true, {"one two ", "three"}, {true, false}},
        {"abc def", 5 * 5, false, {"abc", "def"}, {false, false}},
        {"  lead", 1000, false, {"lead"}, {false}},
        {"abc ", 1000, false, {"abc "}, {false}},
        {"ab cd", 2 * 5 + 2, false, {"ab", "cd"}, {false, false}}, // the space overflows: consumed
        {"abcdefgh", 3 * 5, false, {"abc", "def", "gh"}, {false, false, false}}, // one long word
    };
    for (const WrapCase& c : cases) {
        const char* p = c.text;
        for (i32 i = 0; c.lines[i]; ++i) {
            char buf[64];
            // Starts as the opposite of the expected value, so a call that leaves the flag
            // unwritten fails.
            bool bEnd = !c.paragraphEnds[i];
            ASSERT_NE(p, nullptr);
            p = m_font.WrapLine(p, buf, sizeof(buf), c.width, &bEnd, c.join);
            EXPECT_STREQ(buf, c.lines[i]) << c.text << " line " << i;
            EXPECT_EQ(bEnd, c.paragraphEnds[i]) << c.text << " line " << i;
        }
        // After the last line the returned pointer must stand on the terminator, with no text left
        // over.
        EXPECT_STREQ(p, "") << c.text;
    }
}

TEST_F(FontTest, WrapLineNeverWritesPastTheBuffer)
{
    for (i32 size = 1; size <= 8; ++size) {
        char buf[16];
        std::memset(buf, '#', sizeof(buf));
        const char* text = "abcdefghijkl mnop";
        const char* p = text;
        // The guard stops a loop that never reaches the end. Size 1 has room for the terminator
        // alone, yet the call must still advance.
        for (i32 guard = 0; p && *p && guard < 40; ++guard) {
            const char* q = m_font.WrapLine(p, buf, size, 1000, nullptr, false);
            ASSERT_NE(q, p) << "no progress with size " << size;
            p = q;
            EXPECT_LT(std::strlen(buf), (size_t)size);
            // buf[size] is the first byte beyond the size passed in, so its '#' must survive.
            EXPECT_EQ(buf[size], '#') << "size " << size;
        }
        EXPECT_STREQ(p, "");
    }
}

TEST_F(FontTest, WrappedHeightAndBreakLines)
{
    // "aa bb" / "cc" then a paragraph end counted twice, then "dd".
    EXPECT_EQ(m_font.GetWrappedHeight("aa bb cc\n\ndd", 2 * 5 + 3 + 2 * 5), 4 * TestFont_c_iLineHeight);
    EXPECT_EQ(m_font.GetWrappedHeight("", 100), 0);

    char out[64];
    // Width 23 is exactly "aa bb" (10 + 3 + 10). The blank line counts in the height above but
    // gives no empty line here.
    m_font.BreakLines("aa bb cc\n\ndd", out, sizeof(out), 23, false);
    EXPECT_STREQ(out, "aa bb\ncc\ndd\n");
    // Six characters and the terminator fill the 7 bytes, so output stops after the first line.
    m_font.BreakLines("aa bb cc\n\ndd", out, 7, 23, false);
    EXPECT_STREQ(out, "aa bb\n");
    m_font.BreakLines("aa bb cc", out, 4, 23, false);
    EXPECT_STREQ(out, "aa ");
}

} // namespace
