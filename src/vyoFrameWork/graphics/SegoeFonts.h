#pragma once
// The game's four fonts. Each loads the font image named after its class
// ("Segoe24.png" and so on) with its own glyph table, spacing 0.
#include "graphics/vyoFont.h"

class Segoe24 : public vyoFont {
public:
    Segoe24();
};

class Segoe24Bold : public vyoFont {
public:
    Segoe24Bold();
};

class Segoe32Bold : public vyoFont {
public:
    Segoe32Bold();
};

class Segoe36Bold : public vyoFont {
public:
    Segoe36Bold();
};

// The built-in glyph tables (rows ended by a row whose char is 0).
extern const vyoGlyphRow g_aSegoe24Glyphs[];
extern const vyoGlyphRow g_aSegoe24BoldGlyphs[];
extern const vyoGlyphRow g_aSegoe32BoldGlyphs[];
extern const vyoGlyphRow g_aSegoe36BoldGlyphs[];
