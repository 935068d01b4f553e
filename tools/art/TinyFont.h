#pragma once
// A 3 x 5 pixel font for the names on placeholder pictures: capitals,
// digits and the few signs that image names use. Each glyph is five rows of
// three bits, the leftmost pixel in the highest bit.
#include <cstdint>

namespace art {

constexpr int c_iGlyphWidth = 3;
constexpr int c_iGlyphHeight = 5;
constexpr int c_iGlyphAdvance = 4;
constexpr int c_iLineAdvance = 6;

struct Glyph {
    char c;
    uint8_t rows[c_iGlyphHeight];
};

constexpr Glyph c_glyphs[] = {
#include "TinyFont.inc"
};

inline const uint8_t* FindGlyph(char c)
{
    if (c >= 'a' && c <= 'z')
        c = (char)(c - 'a' + 'A');
    for (const Glyph& g : c_glyphs)
        if (g.c == c)
            return g.rows;
    return nullptr;
}

} // namespace art
