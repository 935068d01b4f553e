#pragma once
// A hand-made font whose glyphs make the expected pixels easy to compute,
// drawn into a recorder instead of the renderer.
//   line height 10; lower case 5 wide, upper case 6, digits 4, space 3,
//   '!' 2 (row 0, the fallback), '.' ',' 2, '/' 3, '?' '_' 4, '~' 0,
//   the picture glyph 127 7, and Latin-1 162 (stored as -94) 9.
#include "graphics/vyoFont.h"
#include "graphics/vyoFontImage.h"
#include <string>
#include <vector>

struct RecordedGlyph {
    vyoRect dst;
    vyoRect src;
    vyoGlyphColor color;
    char c; // the character whose glyph was drawn
};

class FontRecorder {
public:
    FontRecorder();  // installs the fake image factory
    ~FontRecorder(); // restores the atlas one

    static FontRecorder* Current();
    // Registers an image that the factory hands out.
    void AddImage(const std::string& name, i32 iWidth, i32 iHeight);
    const std::vector<std::string>& Requested() const { return m_requested; }
    std::vector<RecordedGlyph>& Glyphs() { return m_glyphs; }
    // The drawn text as characters, and where each word starts.
    std::string DrawnText() const;
    std::vector<i32> WordStarts() const;
    void Clear() { m_glyphs.clear(); }

    // The test font's table (spacing as given).
    static const vyoGlyphRow* Table();
    static char CharOfSource(const vyoRect& src);

    struct Image { std::string name; i32 w, h; };
    std::vector<Image> m_images;
    std::vector<std::string> m_requested;
    std::vector<RecordedGlyph> m_glyphs;
};

// Lower case and digits as wide as their count suggests.
constexpr i32 TestFont_c_iLower = 5;
constexpr i32 TestFont_c_iSpace = 3;
constexpr i32 TestFont_c_iLineHeight = 10;
