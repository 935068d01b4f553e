#include "graphics/SegoeFonts.h"

// Rows 0-93 are the characters 33-126, row 94 the picture glyph 127, row 95
// the space, then Latin-1 from 162 upward. The tables are made with the
// font images by tools/fonts.
const vyoGlyphRow g_aSegoe24Glyphs[] = {
#include "Segoe24Glyphs.inc"
};
const vyoGlyphRow g_aSegoe24BoldGlyphs[] = {
#include "Segoe24BoldGlyphs.inc"
};
const vyoGlyphRow g_aSegoe32BoldGlyphs[] = {
#include "Segoe32BoldGlyphs.inc"
};
const vyoGlyphRow g_aSegoe36BoldGlyphs[] = {
#include "Segoe36BoldGlyphs.inc"
};

Segoe24::Segoe24() { Load("Segoe24", g_aSegoe24Glyphs, 0); }
Segoe24Bold::Segoe24Bold() { Load("Segoe24Bold", g_aSegoe24BoldGlyphs, 0); }
Segoe32Bold::Segoe32Bold() { Load("Segoe32Bold", g_aSegoe32BoldGlyphs, 0); }
Segoe36Bold::Segoe36Bold() { Load("Segoe36Bold", g_aSegoe36BoldGlyphs, 0); }
