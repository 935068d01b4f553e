#pragma once
// The drawing rules of the art tool. Each rule paints one cell of an image
// into a Cairo context already moved to the cell's top-left corner and
// clipped to it; units are the stored pixels of the cell. A rule answers
// false when it has no drawing for the row it was given, which fails the
// build naming that row.
#include "Utils/ImageTable.h"
#include "art/ArtCanvas.h"

#include <string>

namespace art {

struct Cell {
    const ImageTableRow* row;
    std::string name; // the file's base name: no folder, no extension
    int index;        // cell number in the whole image, row by row
    int column, line; // where the cell lies in the whole image's grid
    int columns, lines;
    double w, h;  // the cell in stored pixels
    double scale; // drawn pixels per stored pixel
};

using Painter = bool (*)(cairo_t* cr, const Cell& cell);

// The rule of an image id, from ArtRules.inc; null for an id no row holds.
struct DrawRule {
    int first, last;
    Painter paint;
    const char* name;
    bool bMayBeEmpty;
};
const DrawRule* RuleFor(int id);

// The world around the pictures that some rules draw to fit: the house's
// content map, when the house plan has been built.
void SetContentMap(const uint32_t* cells); // 256 x 256 cells of 8 x 8 world pixels, or null
const uint32_t* ContentMap();
// The terrain of the locked area each house expansion item opens, from the
// house's list of fixed points ("locked ITEM TERRAIN ..." lines); -1 unknown.
void ReadExpansionTerrains(const std::string& fixedPoints);
int ExpansionTerrain(int item);

bool Has(const std::string& name, const char* word); // case-insensitive
// The colour a name gives ("Blue", "Red", "Plumb", ...), if it names one.
bool NamedColour(const std::string& name, Rgb& out);

bool PaintNothing(cairo_t* cr, const Cell& c);
bool PaintFurniture(cairo_t* cr, const Cell& c);
bool PaintPerson(cairo_t* cr, const Cell& c);
bool PaintPet(cairo_t* cr, const Cell& c);
bool PaintCritter(cairo_t* cr, const Cell& c);
bool PaintWeather(cairo_t* cr, const Cell& c);
bool PaintLight(cairo_t* cr, const Cell& c);
bool PaintNight(cairo_t* cr, const Cell& c);
bool PaintRoomOverlay(cairo_t* cr, const Cell& c);
bool PaintDoor(cairo_t* cr, const Cell& c);
bool PaintHouseObject(cairo_t* cr, const Cell& c);
bool PaintEffect(cairo_t* cr, const Cell& c);
bool PaintMachineAnim(cairo_t* cr, const Cell& c);
bool PaintIcon(cairo_t* cr, const Cell& c);
bool PaintItemIcon(cairo_t* cr, const Cell& c);
bool PaintCollectable(cairo_t* cr, const Cell& c);
bool PaintButton(cairo_t* cr, const Cell& c);
bool PaintControl(cairo_t* cr, const Cell& c);
bool PaintPanel(cairo_t* cr, const Cell& c);
bool PaintBackground(cairo_t* cr, const Cell& c);

} // namespace art
