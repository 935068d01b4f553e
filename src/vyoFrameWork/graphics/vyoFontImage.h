#pragma once
// The picture a bitmap font draws its glyphs from. In the game it is a
// texture-atlas entry drawn through the renderer; tests install a factory
// that hands out images of a known size and records the quads drawn.
#include "core/vyoTypes.h"

// How a glyph quad is coloured (see the colour rule of the text operations).
enum vyoGlyphMode {
    eGlyphMode_Plain,  // the image's own colours, opaque
    eGlyphMode_Alpha,  // the image's own colours at an alpha
    eGlyphMode_Tinted, // multiplied by a colour
    eGlyphMode_NumberOf
};

struct vyoGlyphColor {
    vyoGlyphMode eMode;
    f32 r, g, b, a;
};

class vyoFontImage {
public:
    virtual ~vyoFontImage() = default;
    // The entry's drawn size; a font refuses an image without one.
    virtual i32 GetWidth() const = 0;
    virtual i32 GetHeight() const = 0;
    // Draws src (pixels of the image) into dst (game pixels).
    virtual void DrawPart(const vyoRect& dst, const vyoRect& src, const vyoGlyphColor& color) = 0;
};

typedef vyoFontImage* (*vyoFontImageFactory)(const char* szName);

// Creates the image for an entry name; null when there is no such entry.
vyoFontImage* CreateFontImage(const char* szName);
// Replaces the factory; nullptr restores the texture-atlas one.
void SetFontImageFactory(vyoFontImageFactory pFactory);
// The texture-atlas factory.
vyoFontImage* CreateAtlasFontImage(const char* szName);
