// Text drawing of the graphics facade: plain runs with line breaks, right
// and centred alignment, and the justified text box of the dialogs.
#include "graphics/vyoGraphics.h"
#include "graphics/vyoFont.h"
#include "graphics/vyoFontImage.h"
#include <climits>

namespace {

constexpr u8 Text_c_cPicture = 127; // a glyph drawn in its own colours
// Bounds the word array of BoxLine; Layout ends the line when the count gets there.
constexpr i32 TextBox_c_iMaxWords = 100;

// The colour rule: 0 is opaque white; white is untinted; the picture glyph
// ignores a tint's red, green and blue.
vyoGlyphColor GlyphColor(vyoColor color, u8 c)
{
    if (color == 0)
        color = 0xFFFFFFFFu;
    const u32 uAlpha = color >> 24;
    const bool bUntinted = color == 0xFFFFFFFFu;
    // White at less than full alpha is not plain: 0x80FFFFFF goes out as tinted, with components
    // of 1.0 and an alpha of 128 / 255.
    if (uAlpha == 255 && (bUntinted || c == Text_c_cPicture))
        return {eGlyphMode_Plain, 1.0f, 1.0f, 1.0f, 1.0f};
    if (c == Text_c_cPicture)
        return {eGlyphMode_Alpha, 1.0f, 1.0f, 1.0f, (f32)uAlpha / 255.0f};
    return {eGlyphMode_Tinted, (f32)(color & 0xFF) / 255.0f, (f32)((color >> 8) & 0xFF) / 255.0f,
            (f32)((color >> 16) & 0xFF) / 255.0f, (f32)uAlpha / 255.0f};
}

// Draws (or only measures) at most iLength bytes; returns the final pen x.
i32 RunText(const vyoFontImpl& font, const char* szText, i32 iLength, i32 x, i32 y, bool bDraw, vyoColor color,
            f32 fScale)
{
    i32 iPenX = x;
    i32 iPenY = y;
    // The terminator ends the loop too, so a caller can pass a huge length to mean the whole text.
    for (i32 i = 0; i < iLength && szText[i]; ++i) {
        // The cast keeps bytes above 127 from turning negative, where char is signed.
        const u8 c = (u8)szText[i];
        if (c == '\n') {
            iPenY += font.GetLineHeight();
            iPenX = x;
            continue;
        }
        vyoRect src;
        font.GetGlyph(c, &src);
        // A glyph without width takes no room at all, not even the spacing.
        if (src.Width() == 0)
            continue;
        if (bDraw) {
            const vyoRect dst = {iPenX, iPenY, iPenX + (i32)((f32)src.Width() * fScale),
                                 iPenY + (i32)((f32)src.Height() * fScale)};
            font.GetImage()->DrawPart(dst, src, GlyphColor(color, c));
        }
        // The pen is cut to a whole pixel after each glyph, so errors do not carry on as
        // fractions: width 6 plus spacing 1 at scale 1.5 moves it from 10 to 20.5, kept as 20.
        // Measuring takes the same path and so agrees with drawing.
        iPenX = (i32)((f32)(src.Width() + font.GetSpacing()) * fScale + (f32)iPenX);
    }
    return iPenX;
}

// Points into the caller's text without copying it, so that text must outlive the line.
struct BoxWord {
    const char* pStart;
    i32 iLength;
    i32 iWidth;
};

struct BoxLine {
    BoxWord words[TextBox_c_iMaxWords];
    i32 iCount = 0;
    // Width of the words plus one normal space between neighbours.
    i32 iWidth = 0;
    bool bSqueezed = false; // the last word was let in with narrower gaps
};

bool EndsWord(const char* p)
{
    switch (*p) {
    // A run of dots stays together and ends the word after its last dot.
    case '.': return p[1] != '.';
    // A comma between digits does not break, so "1,000" stays one word while "a,b" may split after
    // the comma.
    case ',': return p[1] < '0' || p[1] > '9';
    case '/':
    case '?':
    case '_': return true;
    default: return false;
    }
}

// A word runs from its start over any spaces to the next space, line break
// or terminator, or ends just after a breaking punctuation mark.
const char* WordEnd(const char* p)
{
    // Leading spaces belong to the word, so they are measured and drawn with it.
    while (*p == ' ')
        ++p;
    while (*p && *p != '\n' && *p != ' ') {
        if (EndsWord(p))
            return p + 1;
        ++p;
    }
    return p;
}

class TextBoxLayout {
public:
    TextBoxLayout(vyoGraphics& gfx, vyoFont* pFont, i32 iWidth, vyoColor color)
        : m_gfx(gfx), m_pFont(pFont), m_iWidth(iWidth), m_color(color)
    {
        m_iSpace = m_gfx.DrawTextRun(" ", 1, 0, 0, true, color, pFont, 1.0f);
    }

    // Fills the line from p on; returns where the next line starts.
    const char* Layout(const char* p, BoxLine& line, bool& bParagraphStart) const;
    void Draw(const BoxLine& line, i32 x, i32 y, bool bCentre, bool bLastLine, char cLastByte) const;

private:
    vyoGraphics& m_gfx;
    vyoFont* m_pFont;
    i32 m_iWidth;
    vyoColor m_color;
    i32 m_iSpace = 0;
};

const char* TextBoxLayout::Layout(const char* p, BoxLine& line, bool& bParagraphStart) const
{
    const bool bFirstOfParagraph = bParagraphStart;
    for (;;) {
        const char* pStart = p;
        // One space is dropped as the separator, since the gap stands for it; further spaces stay
        // with the word. The first word of a paragraph keeps its spaces as an indent.
        if (!(bFirstOfParagraph && line.iCount == 0) && *p == ' ')
            ++pStart;
        const char* pEnd = WordEnd(pStart);
        const i32 iLength = (i32)(pEnd - pStart);
        const i32 iWordWidth = m_gfx.DrawTextRun(pStart, iLength, 0, 0, true, m_color, m_pFont, 1.0f);
        const i32 iNewWidth = line.iWidth + (line.iCount > 0 ? m_iSpace : 0) + iWordWidth;
        const i32 iOver = iNewWidth - m_iWidth;
        if (iOver > 0) {
            const char* pResume;
            // With iCount words placed, one more makes iCount gaps, and each can give up a pixel.
            // Three words and an overrun of 2 still fit; an overrun of 3 does not. A first word
            // wider than the box is taken anyway, or the layout would never move on.
            if (line.iCount == 0 || iOver < line.iCount) {
                line.bSqueezed = line.iCount > 0;
                line.words[line.iCount++] = {pStart, iLength, iWordWidth};
                line.iWidth = iNewWidth;
                pResume = pEnd;
            } else {
                line.iWidth += m_iSpace;
                pResume = pStart;
            }
            // This line already ends here, so the line break is used up; left in place, it would
            // add another line's height in DrawTextBox.
            if (*pResume == '\n')
                ++pResume;
            bParagraphStart = false;
            return pResume;
        }
        line.words[line.iCount++] = {pStart, iLength, iWordWidth};
        line.iWidth = iNewWidth;
        p = pEnd;
        if (*p == 0 || line.iCount == TextBox_c_iMaxWords || line.iWidth == m_iWidth) {
            bParagraphStart = false;
            return p;
        }
        if (*p == '\n') {
            // The next line starts a paragraph, so its leading spaces will be kept.
            bParagraphStart = true;
            return p + 1;
        }
    }
}

void TextBoxLayout::Draw(const BoxLine& line, i32 x, i32 y, bool bCentre, bool bLastLine, char cLastByte) const
{
    const i32 iFree = m_iWidth - line.iWidth;
    const i32 iGaps = line.iCount - 1;
    i32 iGap = m_iSpace;
    i32 iRemainder = 0;
    bool bJustify = false;
    if (iGaps > 0) {
        // The room for gaps is shared out in whole pixels: 3 words, a space of 6 and 5 pixels free
        // make 17 for 2 gaps, so 8 each and 1 left over.
        const i32 iTotal = iGaps * m_iSpace + iFree;
        iGap = iTotal / iGaps;
        iRemainder = iTotal - iGap * iGaps;
        const bool bEndsSentence = bLastLine && (cLastByte == '.' || cLastByte == '?');
        // Gaps wider than five thirds of a space would look torn, so such a line stays
        // unjustified; a space of 6 allows up to 10. A last line ending in a full stop or question
        // mark is not stretched either.
        bJustify = !bCentre && iGap <= m_iSpace * 5 / 3 && !bEndsSentence;
    }
    if (!bJustify) {
        // Takes back the pixel per gap that Layout counted on when it let the last word in.
        iGap = line.bSqueezed ? m_iSpace - 1 : m_iSpace;
        iRemainder = 0;
    }
    i32 iPen = bCentre ? x + iFree / 2 : x;
    for (i32 i = 0; i < line.iCount; ++i) {
        const BoxWord& word = line.words[i];
        // The last word is set from the right edge, which keeps that edge straight whatever the
        // gaps add up to.
        if (bJustify && i == line.iCount - 1)
            iPen = x + m_iWidth - word.iWidth;
        m_gfx.DrawTextRun(word.pStart, word.iLength, iPen, y, false, m_color, m_pFont, 1.0f);
        // The left-over pixels go to the last gaps: with 2 gaps and 1 left over, the second gets
        // it.
        iPen += word.iWidth + iGap + (i >= iGaps - iRemainder ? 1 : 0);
    }
}

} // namespace

i32 vyoGraphics::DrawTextRun(const char* szText, i32 iLength, i32 x, i32 y, bool bMeasureOnly, vyoColor color,
                             vyoFont* pFont, f32 fScale)
{
    if (!pFont)
        pFont = GetDefaultFont();
    if (!pFont || !pFont->IsLoaded() || !szText)
        return 0;
    // Taking x off turns the final pen position into an advance.
    return RunText(*pFont->GetImpl(), szText, iLength, x, y, !bMeasureOnly, color, fScale) - x;
}

void vyoGraphics::DrawText(const char* szText, i32 x, i32 y, vyoColor color, vyoFont* pFont, f32 fScale)
{
    DrawTextRun(szText, INT_MAX, x, y, false, color, pFont, fScale);
}

void vyoGraphics::DrawTextRight(const char* szText, i32 x, i32 y, vyoColor color, vyoFont* pFont, f32 fScale)
{
    if (!pFont)
        pFont = GetDefaultFont();
    // The font is settled before this point because its width is needed to place the text.
    if (pFont)
        DrawText(szText, x - pFont->GetTextWidth(szText, fScale), y, color, pFont, fScale);
}

void vyoGraphics::DrawTextCentered(const char* szText, i32 x, i32 y, vyoColor color, vyoFont* pFont, f32 fScale)
{
    if (!pFont)
        pFont = GetDefaultFont();
    if (pFont)
        DrawText(szText, x - pFont->GetTextWidth(szText, fScale) / 2, y, color, pFont, fScale);
}

i32 vyoGraphics::DrawTextBox(const char* szText, i32 x, i32 y, i32 iWidth, vyoColor color, vyoFont* pFont,
                             bool bMeasureOnly, bool bCentre, i32 iLineGap)
{
    if (!pFont)
        pFont = GetDefaultFont();
    if (!pFont || !pFont->IsLoaded() || !szText)
        return 0;
    const TextBoxLayout layout(*this, pFont, iWidth, color);
    // The gap is subtracted, so a larger value packs the lines closer: height 20 with a gap of 4
    // steps by 16.
    const i32 iStep = pFont->GetLineHeight() - iLineGap;
    char cLastByte = 0;
    for (const char* q = szText; *q; ++q)
        cLastByte = *q;
    i32 iHeight = 0;
    bool bParagraphStart = true;
    const char* p = szText;
    while (*p) {
        if (*p == '\n') {
            // Each line break met here adds a full step, which is how blank lines get their
            // height.
            for (; *p == '\n'; ++p)
                iHeight += iStep;
            bParagraphStart = true;
        } else if (!bParagraphStart) {
            // Spaces at a wrap are skipped so that the new line starts flush; after a line break
            // they stay as an indent.
            while (*p == ' ')
                ++p;
        }
        // The skipping may have reached the end of the text, and no empty line should be counted
        // for that.
        if (!*p)
            break;
        BoxLine line;
        p = layout.Layout(p, line, bParagraphStart);
        // Measuring runs the same layout and leaves out just the drawing, so both give the same
        // height.
        if (!bMeasureOnly)
            layout.Draw(line, x, y + iHeight, bCentre, *p == 0, cLastByte);
        iHeight += iStep;
    }
    return iHeight;
}
