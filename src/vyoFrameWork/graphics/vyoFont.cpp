/*
 * Turns a glyph table and a font image into character metrics, and measures and wraps text with
 * them. vyoFontImpl holds the image, its own copy of the rows and a map from byte to row; vyoFont
 * owns one and builds on its GetAdvance. WrapLine cuts one line off a text and returns where the
 * next begins, and GetWrappedHeight and BreakLines call it until the text is used up. Text is
 * handled byte by byte.
 */
#include "graphics/vyoFont.h"
#include "graphics/vyoFontImage.h"
#include "core/vyoString.h"
#include <cstring>

// --- vyoFontImpl -------------------------------------------------------------

vyoFontImpl::~vyoFontImpl()
{
    delete m_pImage;
}

// Runs on a new object each time, as vyoFont::Load makes one per call. The order matters: FitBands
// needs the image width, the copied rows and the line height.
bool vyoFontImpl::Load(const char* szImage, const vyoGlyphRow* pTable, i32 iSpacing)
{
    if (!szImage || !pTable)
        return false;
    char szName[256];
    StrCopy(szName, szImage);
    // "Segoe24" becomes "Segoe24.png"; a name with a dot stays as given.
    if (!std::strchr(szName, '.'))
        StrAppend(szName, ".png");
    m_pImage = CreateFontImage(szName);
    if (!m_pImage)
        return false;
    m_iSpacing = iSpacing;
    m_iImageWidth = m_pImage->GetWidth();
    m_iImageHeight = m_pImage->GetHeight();
    m_iRowCount = 0;
    // The rows are copied because FitBands and BuildCharMap change them. Rows beyond the array's
    // capacity are ignored.
    while (m_iRowCount < Font_c_iMaxGlyphRows && pTable[m_iRowCount].iChar != 0) {
        m_rows[m_iRowCount] = pTable[m_iRowCount];
        ++m_iRowCount;
    }
    // The first row sets the line height for the whole font.
    m_iLineHeight = m_iRowCount > 0 ? m_rows[0].iBottom - m_rows[0].iTop : 0;
    FitBands();
    BuildCharMap();
    if (m_iImageWidth == 0 || m_iImageHeight == 0) {
        delete m_pImage;
        // Cleared so that the destructor does not delete the image twice.
        m_pImage = nullptr;
        return false;
    }
    return true;
}

// Glyphs that run past the image's right edge start a new band below the
// last one. The built-in tables are laid out in bands already.
void vyoFontImpl::FitBands()
{
    i32 iStart = 0;
    i32 iShift = 0;
    for (i32 i = 0; i < m_iRowCount; ++i) {
        vyoGlyphRow& row = m_rows[i];
        const vyoGlyphRow original = row;
        row.iLeft -= iStart;
        row.iRight -= iStart;
        row.iTop += iShift;
        row.iBottom += iShift;
        if (row.iRight > m_iImageWidth) {
            iShift += m_iLineHeight + 1;
            row.iLeft = 0;
            row.iRight = original.iRight - original.iLeft;
            row.iTop = original.iTop + iShift;
            row.iBottom = original.iBottom + iShift;
            iStart = original.iLeft;
        }
    }
}

void vyoFontImpl::BuildCharMap()
{
    // A byte without a row of its own shows row 0.
    for (i32 b = 0; b < 256; ++b)
        m_aiCharMap[b] = 0;
    // The first row of each byte wins; walk backwards so it is written last.
    for (i32 i = m_iRowCount - 1; i >= 0; --i) {
        m_rows[i].iChar &= 0xFF;
        m_aiCharMap[m_rows[i].iChar] = i;
    }
}

// Codes 0-255 go through the character map, and negative ones do so by their low byte, so a signed
// char of -23 is read as 233. Larger codes name a row directly by their low 15 bits: 0x8005 is row
// 5. A row out of range falls back to row 0.
void vyoFontImpl::GetGlyph(i32 iCode, vyoRect* pRect) const
{
    i32 iRow;
    if (iCode < 0)
        iRow = m_aiCharMap[iCode & 0xFF];
    else if (iCode > 255)
        iRow = iCode & 0x7FFF;
    else
        iRow = m_aiCharMap[iCode];
    if (iRow >= m_iRowCount)
        iRow = 0;
    // With no rows even row 0 is missing, so the rectangle is empty.
    if (m_iRowCount == 0) {
        *pRect = {0, 0, 0, 0};
        return;
    }
    const vyoGlyphRow& row = m_rows[iRow];
    *pRect = {row.iLeft, row.iTop, row.iRight, row.iBottom};
}

i32 vyoFontImpl::GetAdvance(u8 c, f32 fScale) const
{
    vyoRect r;
    GetGlyph(c, &r);
    // Rounded toward zero for each character: a 7 pixel glyph without spacing at scale 1.5
    // advances 10, and two of them 20, not 21.
    return (i32)((f32)(r.Width() + m_iSpacing) * fScale);
}

// --- vyoFont -----------------------------------------------------------------

vyoFont::~vyoFont()
{
    delete m_pImpl;
}

bool vyoFont::Load(const char* szImage, const vyoGlyphRow* pTable, i32 iSpacing)
{
    // The old font goes before the new one is tried, so a failed load does not bring it back.
    delete m_pImpl;
    m_pImpl = new vyoFontImpl();
    return m_pImpl->Load(szImage, pTable, iSpacing);
}

i32 vyoFont::GetTextWidth(const char* szText, f32 fScale) const
{
    if (!IsLoaded() || !szText)
        return 0;
    i32 iWidest = 0;
    i32 iLine = 0;
    // The terminator is handled inside the loop so that the last line is compared too.
    for (const char* p = szText;; ++p) {
        if (*p == '\n' || *p == 0) {
            if (iLine > iWidest)
                iWidest = iLine;
            iLine = 0;
            if (*p == 0)
                break;
            continue;
        }
        iLine += m_pImpl->GetAdvance((u8)*p, fScale);
    }
    return iWidest > 0 ? iWidest - m_pImpl->GetSpacing() : 0;
}

i32 vyoFont::GetTextHeight(const char* szText) const
{
    if (!IsLoaded())
        return 0;
    // Null or empty text counts as one line, and a trailing newline adds another.
    i32 iLines = 1;
    for (const char* p = szText; p && *p; ++p)
        iLines += *p == '\n';
    return m_pImpl->GetLineHeight() * iLines;
}

namespace {

// The line being filled by WrapLine.
struct WrapState {
    char* pBuffer;
    i32 iLimit;       // a line that reaches this many bytes overflows
    i32 iCount = 0;
    i32 iWidth = 0;
    i32 iLastSpace = -1;               // index of the last stored space
    const char* pAfterLastSpace = nullptr; // where the text resumes after it
};

} // namespace

// Leading and repeated spaces are dropped. A single newline acts as a space when joining and
// otherwise ends the line; two in a row, met in one call, end the paragraph. The result is null
// just for bad arguments or an unloaded font.
const char* vyoFont::WrapLine(const char* szText, char* pBuffer, i32 iBufferSize, i32 iWidth, bool* pParagraphEnd,
                              bool bJoinNewlines, f32 fScale) const
{
    bool bDummy = false;
    bool& bParagraphEnd = pParagraphEnd ? *pParagraphEnd : bDummy;
    bParagraphEnd = false;
    if (!IsLoaded() || !szText || !pBuffer || iBufferSize < 1)
        return nullptr;
    WrapState st{pBuffer, iBufferSize};
    if (iBufferSize < 2) {
        // No room for even one byte: consume one so that callers move on.
        pBuffer[0] = 0;
        return *szText ? szText + 1 : szText;
    }
    bool bAfterNewline = false;
    const char* p = szText;
    for (;;) {
        const char c = *p;
        const char* pSource = p; // the byte about to be stored
        if (c == 0)
            break;
        if (c == '\n') {
            ++p;
            if (bAfterNewline) {
                bParagraphEnd = true;
                break;
            }
            bAfterNewline = true;
            // A newline at the start of a line, or after a stored space, adds nothing, even when
            // newlines are not joined.
            if (st.iCount == 0 || pBuffer[st.iCount - 1] == ' ')
                continue;
            if (!bJoinNewlines)
                break;
        } else {
            bAfterNewline = false;
            ++p;
            if (c == ' ' && (st.iCount == 0 || pBuffer[st.iCount - 1] == ' '))
                continue;
        }
        const char cStored = c == '\n' ? ' ' : c;
        pBuffer[st.iCount++] = cStored;
        st.iWidth += m_pImpl->GetAdvance((u8)cStored, fScale);
        // Staying below the limit leaves a byte for the terminator. With advances of 10 and a
        // width of 50, "hi there" overflows at the first 'e', goes back to the space and gives
        // "hi", resuming at "there".
        if (st.iCount < st.iLimit && st.iWidth <= iWidth) {
            if (cStored == ' ') {
                st.iLastSpace = st.iCount - 1;
                st.pAfterLastSpace = p;
            }
            continue;
        }
        // The line overflows at this byte.
        if (cStored == ' ') {
            // The space that does not fit is dropped but stays consumed, so the next line starts
            // with the following word.
            --st.iCount;
        } else if (st.iLastSpace >= 0) {
            st.iCount = st.iLastSpace;
            p = st.pAfterLastSpace;
        } else if (st.iCount > 1) {
            // One word longer than the line: split it before this byte, so
            // that the terminator always fits the buffer.
            --st.iCount;
            // The byte is read again on the next call. A single glyph wider than the line skips
            // this branch and is kept, otherwise callers would loop forever.
            p = pSource;
        }
        break;
    }
    pBuffer[st.iCount] = 0;
    return p;
}

i32 vyoFont::GetWrappedHeight(const char* szText, i32 iWidth, f32 fScale) const
{
    if (!IsLoaded() || !szText)
        return 0;
    char szLine[Font_c_iLineBuffer];
    i32 iHeight = 0;
    const char* p = szText;
    while (p && *p) {
        bool bParagraphEnd = false;
        p = WrapLine(p, szLine, Font_c_iLineBuffer, iWidth, &bParagraphEnd, true, fScale);
        // A paragraph end adds a blank line: "a\n\nb" takes three line heights if the width
        // suffices.
        iHeight += GetLineHeight() * (bParagraphEnd ? 2 : 1);
    }
    return iHeight;
}

void vyoFont::BreakLines(const char* szText, char* pOut, i32 iOutLength, i32 iWidth, bool bJoinNewlines,
                         f32 fScale) const
{
    if (!pOut || iOutLength < 1)
        return;
    // StrAppend looks for a terminator, and the early return below leaves an empty string.
    pOut[0] = 0;
    if (!IsLoaded() || !szText)
        return;
    char szLine[Font_c_iLineBuffer];
    const char* p = szText;
    while (p && *p) {
        p = WrapLine(p, szLine, Font_c_iLineBuffer, iWidth, nullptr, bJoinNewlines, fScale);
        // Once pOut is full, further appends add nothing and the text stays cut. Otherwise each
        // line, the last one too, ends in a newline.
        StrAppend(pOut, (size_t)iOutLength, szLine);
        StrAppend(pOut, (size_t)iOutLength, "\n");
    }
}
