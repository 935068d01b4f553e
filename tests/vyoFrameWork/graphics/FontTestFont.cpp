/*
 * Replaces the font's image source with fakes that write each drawn glyph into the current
 * FontRecorder. The recorder's constructor installs the factory, the font then asks it for an
 * image by name, and DrawPart later turns the source rectangle back into a character. Table builds
 * the matching glyph rows from the widths in WidthOf.
 */
#include "FontTestFont.h"
#include <map>

namespace {

// The factory and the images reach the recorder through this pointer, so one recorder should live
// at a time.
FontRecorder* s_pCurrent = nullptr;

i32 WidthOf(i32 c)
{
    if (c >= 'a' && c <= 'z') return TestFont_c_iLower;
    if (c >= 'A' && c <= 'Z') return 6;
    if (c >= '0' && c <= '9') return 4;
    // A width of 0 still gives '~' a row; -1 means that the character gets none.
    switch (c) {
    case ' ': return TestFont_c_iSpace;
    case '!': case '.': case ',': return 2;
    case '/': return 3;
    case '?': case '_': return 4;
    case '~': return 0;
    case 127: return 7;
    case 162: return 9;
    default: return -1; // no row
    }
}

struct TestTable {
    vyoGlyphRow rows[Font_c_iMaxGlyphRows];
    TestTable()
    {
        i32 n = 0;
        i32 x = 0;
        auto add = [&](i32 c) {
            const i32 w = WidthOf(c);
            rows[n++] = {c > 127 ? c - 256 : c, x, 0, x + w, TestFont_c_iLineHeight};
            x += w;
        };
        // '!' goes first because row 0 is the fallback glyph; the loop skips it later to avoid a
        // duplicate.
        add('!');
        for (i32 c = 32; c <= 162; ++c)
            if (c != '!' && WidthOf(c) >= 0)
                add(c);
        rows[n] = {0, 0, 0, 0, 0};
    }
};

class FakeImage : public vyoFontImage {
public:
    FakeImage(i32 w, i32 h) : m_w(w), m_h(h) {}
    i32 GetWidth() const override { return m_w; }
    i32 GetHeight() const override { return m_h; }
    void DrawPart(const vyoRect& dst, const vyoRect& src, const vyoGlyphColor& color) override
    {
        if (s_pCurrent)
            s_pCurrent->m_glyphs.push_back({dst, src, color, FontRecorder::CharOfSource(src)});
    }

private:
    i32 m_w, m_h;
};

vyoFontImage* FakeFactory(const char* szName)
{
    if (!s_pCurrent)
        return nullptr;
    // Recorded before the lookup, so names that fail are listed too.
    s_pCurrent->m_requested.push_back(szName);
    for (const auto& img : s_pCurrent->m_images)
        if (img.name == szName)
            return new FakeImage(img.w, img.h);
    return nullptr;
}

} // namespace

FontRecorder::FontRecorder()
{
    s_pCurrent = this;
    SetFontImageFactory(FakeFactory);
}

FontRecorder::~FontRecorder()
{
    SetFontImageFactory(nullptr);
    s_pCurrent = nullptr;
}

FontRecorder* FontRecorder::Current() { return s_pCurrent; }

void FontRecorder::AddImage(const std::string& name, i32 iWidth, i32 iHeight)
{
    m_images.push_back({name, iWidth, iHeight});
}

const vyoGlyphRow* FontRecorder::Table()
{
    static const TestTable table;
    return table.rows;
}

char FontRecorder::CharOfSource(const vyoRect& src)
{
    // The right edge is compared as well because the zero-width '~' starts at the same x as glyph
    // 127.
    for (const vyoGlyphRow* p = Table(); p->iChar; ++p)
        if (p->iLeft == src.x1 && p->iTop == src.y1 && p->iRight == src.x2)
            return (char)p->iChar;
    return '#';
}

std::string FontRecorder::DrawnText() const
{
    std::string s;
    for (const auto& g : m_glyphs)
        s += g.c;
    return s;
}

std::vector<i32> FontRecorder::WordStarts() const
{
    // A word starts where a glyph does not follow its neighbour directly.
    std::vector<i32> starts;
    // Any gap or overlap counts, even one pixel, and so does a change of line.
    for (size_t i = 0; i < m_glyphs.size(); ++i)
        if (i == 0 || m_glyphs[i].dst.x1 != m_glyphs[i - 1].dst.x2 || m_glyphs[i].dst.y1 != m_glyphs[i - 1].dst.y1)
            starts.push_back(m_glyphs[i].dst.x1);
    return starts;
}
