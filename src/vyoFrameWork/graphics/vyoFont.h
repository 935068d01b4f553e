#pragma once
// Bitmap fonts: a font image holds the glyphs and a built-in glyph table
// gives each glyph's rectangle in it. Characters are single bytes (Latin-1);
// there is no kerning.
#include "core/vyoTypes.h"

class vyoFontImage;

// One glyph table row; a table ends with a row whose char is 0. A negative
// char stands for its low byte. Coordinates are pixels of the font image,
// right and bottom exclusive.
struct vyoGlyphRow {
    i32 iChar;
    i32 iLeft;
    i32 iTop;
    i32 iRight;
    i32 iBottom;
};

constexpr i32 Font_c_iMaxGlyphRows = 256;
// The line buffer of the measuring and line-breaking operations.
constexpr i32 Font_c_iLineBuffer = 200;

class vyoFontBaseImpl {
public:
    virtual ~vyoFontBaseImpl() = default;
    virtual bool IsLoaded() const = 0;
    virtual void GetGlyph(i32 iCode, vyoRect* pRect) const = 0;
};

class vyoFontImpl : public vyoFontBaseImpl {
public:
    vyoFontImpl() = default;
    ~vyoFontImpl() override;
    vyoFontImpl(const vyoFontImpl&) = delete;
    vyoFontImpl& operator=(const vyoFontImpl&) = delete;

    bool Load(const char* szImage, const vyoGlyphRow* pTable, i32 iSpacing);
    bool IsLoaded() const override { return m_pImage != nullptr; }
    // A negative code stands for its low byte; a code above 255 addresses a
    // glyph row directly (row 0 when the table has no such row).
    void GetGlyph(i32 iCode, vyoRect* pRect) const override;

    i32 GetLineHeight() const { return m_iLineHeight; }
    i32 GetSpacing() const { return m_iSpacing; }
    i32 GetImageWidth() const { return m_iImageWidth; }
    i32 GetImageHeight() const { return m_iImageHeight; }
    i32 GetRowCount() const { return m_iRowCount; }
    vyoFontImage* GetImage() const { return m_pImage; }
    // Advance of one byte at a scale: the integer part of
    // (glyph width + spacing) x scale.
    i32 GetAdvance(u8 c, f32 fScale) const;

private:
    void FitBands();
    void BuildCharMap();

    i32 m_iLineHeight = 0;
    i32 m_iSpacing = 0;
    vyoFontImage* m_pImage = nullptr;
    // Our own copy of the built-in table: loading rewrites rows (negative
    // chars, band fitting), and the built-in data stays untouched.
    vyoGlyphRow m_rows[Font_c_iMaxGlyphRows] = {};
    i32 m_iRowCount = 0;
    i32 m_iImageWidth = 0;
    i32 m_iImageHeight = 0;
    i32 m_aiCharMap[256] = {};
};

class vyoFont {
public:
    vyoFont() = default;
    virtual ~vyoFont();
    vyoFont(const vyoFont&) = delete;
    vyoFont& operator=(const vyoFont&) = delete;
    virtual i32 Reserved() { return 0; }

    // False when the image entry is missing or has no size.
    bool Load(const char* szImage, const vyoGlyphRow* pTable, i32 iSpacing);
    bool IsLoaded() const { return m_pImpl && m_pImpl->IsLoaded(); }
    const vyoFontImpl* GetImpl() const { return IsLoaded() ? m_pImpl : nullptr; }

    i32 GetLineHeight() const { return IsLoaded() ? m_pImpl->GetLineHeight() : 0; }
    i32 GetTextWidth(const char* szText, f32 fScale = 1.0f) const;
    i32 GetTextHeight(const char* szText) const;
    i32 GetWrappedHeight(const char* szText, i32 iWidth, f32 fScale = 1.0f) const;
    // Copies the next line that fits iWidth into pBuffer and returns the
    // rest of the text (null for a font that is not loaded).
    const char* WrapLine(const char* szText, char* pBuffer, i32 iBufferSize, i32 iWidth, bool* pParagraphEnd,
                         bool bJoinNewlines, f32 fScale = 1.0f) const;
    // Breaks the whole text into lines, each followed by "\n".
    void BreakLines(const char* szText, char* pOut, i32 iOutLength, i32 iWidth, bool bJoinNewlines,
                    f32 fScale = 1.0f) const;

private:
    vyoFontImpl* m_pImpl = nullptr;
};
