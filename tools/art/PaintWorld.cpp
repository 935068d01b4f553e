// What is drawn in the house besides furniture and people: the room
// overlays fitted to the rooms of the content map, doors and curtains, the
// small objects of the house states, effects and machine animations, the
// weather, the light-source masks and the night veil.
#include "Inventory/ItemIds.h"
#include "Utils/ImageIds.h"
#include "art/ArtPainters.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace art {

namespace {

// A run of consecutive image ids, both ends included, and the world position of the picture's top
// left corner. PaintRoomOverlay finds a row's entry by its id and uses the position to ask which
// ground lies under each pixel.
struct Placed {
    int firstImage, lastImage, x, y;
    int item; // the expansion the picture waits for; -1 a style
};

// Where the house overlays are drawn, from the overlay rows themselves.
std::vector<Placed> OverlayPlaces()
{
    std::vector<Placed> out;
// Items and pictures of a style group run in step, so the last picture follows from the item
// count: items 10 to 13 with first image 500 cover images 500 to 503. A negative noneImage adds no
// second entry.
#define KH_OVERLAY_STYLE(firstItem, lastItem, firstImage, x, y, noneImage)                                             \
    out.push_back({firstImage, (int)(firstImage) + (int)(lastItem) - (int)(firstItem), x, y, -1});                    \
    if ((noneImage) >= 0)                                                                                              \
        out.push_back({noneImage, noneImage, x, y, -1});
// An expansion has a single picture, so both ends of the range are the same id. The state column
// of the row is not needed for placing.
#define KH_OVERLAY_EXPANSION(item, state, image, x, y) out.push_back({image, image, x, y, item});
#include "House/HouseOverlayRows.inc"
#undef KH_OVERLAY_STYLE
#undef KH_OVERLAY_EXPANSION
    return out;
}

// Reads the terrain code, 0 to 31, under a world pixel. The result is -1 without a map or outside
// the 2048 x 2048 world, so callers must keep -1 apart from real codes.
int TerrainAt(int wx, int wy)
{
    const uint32_t* map = ContentMap();
    // The sign test has to come before the division: -1 / 8 is 0 in C++, which would read the edge
    // cell instead of reporting the outside.
    if (!map || wx < 0 || wy < 0 || wx >= 2048 || wy >= 2048)
        return -1;
    // One map cell covers 8 x 8 world pixels, with 256 cells to a row. World pixel (100, 20) is
    // column 12 of row 2, entry 2 * 256 + 12 = 524.
    const uint32_t v = map[(wy / 8) * 256 + wx / 8];
    // The code is split over the word: its low three bits sit in bits 1 to 3, its high two in bits
    // 30 and 31. Low part 2 and high part 1 give 2 | 8 = 10.
    return (int)(((v >> 1) & 7) | (((v >> 30) & 3) << 3));
}

// The coarse classes that decide whether an overlay may cover a pixel. No overlay test accepts
// Yard.
enum class Ground { Yard, Wall, Floor, Locked };

// Folds the terrain codes into the classes. Codes not listed, and the -1 of a missing map or a
// place outside the world, come out as Yard, which keeps overlays off them.
Ground GroundAt(int wx, int wy)
{
    const int t = TerrainAt(wx, wy);
    if (t == 1)
        return Ground::Wall;
    if (t == 6 || t == 7)
        return Ground::Floor;
    if (t >= 8 && t <= 17)
        return Ground::Locked;
    return Ground::Yard;
}

// Lays a checkerboard from the top left corner. The last row and column may reach past w and h, so
// the caller has to clip or mask the result.
void Tiles(cairo_t* cr, double w, double h, double size, Rgb a, Rgb b)
{
    for (double y = 0; y < h; y += size)
        for (double x = 0; x < w; x += size) {
            // The parity of column plus row picks the colour: with size 2, the tile at (2, 0) sums
            // to 1 and takes a, the one at (2, 2) sums to 2 and takes b.
            SetColour(cr, ((int)(x / size) + (int)(y / size)) % 2 ? a : b);
            cairo_rectangle(cr, x, y, size, size);
            cairo_fill(cr);
        }
}

// Draws horizontal boards, each in its own shade. A strip of 0.4 is left unpainted between boards;
// inside the overlay's group it stays transparent and reads as a joint.
void Planks(cairo_t* cr, double w, double h, double pitch, Rgb c, uint32_t seed)
{
    for (double y = 0; y < h; y += pitch) {
        // The shade hangs on the seed and the board's whole-number y alone, so repeated runs give
        // the same floor. At pitch 1.5 the y values truncate to 0, 1, 3, 4 and so on, which are
        // all different.
        SetColour(cr, Shade(c, 0.9 + 0.2 * Unit(seed, (uint32_t)y)));
        cairo_rectangle(cr, 0, y, w, pitch - 0.4);
        cairo_fill(cr);
    }
}

// The pattern of a remodel style, over the whole cell.
void StyleFloor(cairo_t* cr, const Cell& c)
{
    // The tone is settled by the last word that matches: a name with both Country and Dark ends up
    // dark, and Modern overrides either.
    Rgb tone = {0.85, 0.8, 0.7};
    NamedColour(c.name, tone);
    if (Has(c.name, "Country"))
        tone = {0.75, 0.55, 0.35};
    if (Has(c.name, "Dark"))
        tone = {0.3, 0.25, 0.22};
    if (Has(c.name, "Modern"))
        tone = {0.85, 0.86, 0.88};
    // The checkered pattern has fixed colours and ignores the tone worked out above.
    if (Has(c.name, "Checkered"))
        Tiles(cr, c.w, c.h, 2, {0.92, 0.92, 0.9}, {0.2, 0.2, 0.22});
    else if (Has(c.name, "Bathroom") || Has(c.name, "kitchen"))
        Tiles(cr, c.w, c.h, 2, tone, Shade(tone, 0.85));
    else
        Planks(cr, c.w, c.h, 1.5, tone, Hash((uint32_t)c.row->id));
}

} // namespace

// Remodel styles are the floor and walls of their room, damage is cracks and
// debris on it, a foundation a building site: each only where the content
// map has its room under the picture, so the overlay takes the room's shape.
bool PaintRoomOverlay(cairo_t* cr, const Cell& c)
{
    // Styles are told by id, the other two kinds by name. Because bStyle is tested first
    // everywhere below, a style row stays a style whatever words its name holds.
    const bool bStyle = c.row->id >= eImage_SWBathroomBlueMarble;
    const bool bDamage = Has(c.name, "damage");
    const Placed* place = nullptr;
    // Built once, on first use. The pictures are painted on several threads, and C++ guarantees
    // that just one of them runs this initialisation while the others wait.
    static const std::vector<Placed> places = OverlayPlaces();
    // The search does not stop at a hit, so when ranges overlap the last matching row decides.
    // With no match place stays null and the fallback shape is used.
    for (const Placed& p : places)
        if (c.row->id >= p.firstImage && c.row->id <= p.lastImage)
            place = &p;
    // The shape: the cells the overlay belongs on, or the whole picture with
    // soft edges when no map is at hand.
    cairo_surface_t* mask = cairo_image_surface_create(CAIRO_FORMAT_A8, (int)c.w, (int)c.h);
    cairo_t* m = cairo_create(mask);
    int covered = 0;
    // An expansion's picture lies on the locked area it opens; where the
    // picture does not reach that area, on the house's floor under it.
    const int lockTerrain = place ? ExpansionTerrain(place->item) : -1;
    // The second pass runs just when the first covered nothing. A style applies the same test in
    // both, so the retry matters for damage and foundations. Without a place or a map the loop is
    // skipped.
    for (int pass = 0; pass < 2 && covered == 0 && place && ContentMap(); ++pass) {
        for (int y = 0; y < (int)c.h; ++y)
            for (int x = 0; x < (int)c.w; ++x) {
                // Mask pixels are drawing units, and the scale turns them into world pixels: x =
                // 10 at scale 2 with the picture placed at 400 looks at world x 420.
                const int wx = place->x + (int)(x * c.scale), wy = place->y + (int)(y * c.scale);
                const Ground g = GroundAt(wx, wy);
                // Styles take floor and walls; the rest take first their own locked terrain, then
                // any floor or locked ground. The lockTerrain >= 0 test matters because TerrainAt
                // also answers -1, and two unknowns would otherwise match outside the world.
                const bool bOn = bStyle       ? g == Ground::Floor || g == Ground::Wall
                                 : pass == 0 ? lockTerrain >= 0 && TerrainAt(wx, wy) == lockTerrain
                                             : g == Ground::Floor || g == Ground::Locked;
                if (bOn) {
                    // The unit squares gather in one path and are filled together after the loops,
                    // which is much cheaper than a fill for each pixel.
                    cairo_rectangle(m, x, y, 1, 1);
                    ++covered;
                }
            }
        cairo_set_source_rgba(m, 0, 0, 0, 1);
        cairo_fill(m);
    }
    // Also reached with a map at hand when neither pass found fitting ground, so the picture still
    // gets a shape instead of being masked away completely.
    if (covered == 0) {
        RoundRect(m, 1, 1, c.w - 2, c.h - 2, std::min(c.w, c.h) * 0.15);
        cairo_set_source_rgba(m, 0, 0, 0, 1);
        cairo_fill(m);
    }
    cairo_destroy(m);
    // Everything up to the matching pop is drawn on a separate transparent layer. The branches can
    // therefore paint over the whole cell and leave the room's shape to the mask.
    cairo_push_group(cr);
    if (bStyle) {
        StyleFloor(cr, c);
    } else if (bDamage) {
        // Cracks running across the floor and a scatter of debris.
        cairo_set_line_width(cr, 0.8);
        for (int k = 0; k < 7; ++k) {
            double x = c.w * Unit(c.row->id, k), y = c.h * Unit(c.row->id, k, 1);
            cairo_move_to(cr, x, y);
            for (int s = 0; s < 6; ++s) {
                // The last argument of Unit separates the random series: x steps use 2 to 7, y
                // steps 9 to 14, the start 1, the debris 20 to 24. A new series needs numbers of
                // its own, or its values will move in step with another.
                x += (Unit(c.row->id, k, s + 2) - 0.5) * 10;
                y += (Unit(c.row->id, k, s + 9) - 0.5) * 10;
                cairo_line_to(cr, x, y);
            }
            SetColour(cr, {0.15, 0.12, 0.1}, 0.75);
            cairo_stroke(cr);
        }
        for (int k = 0; k < 40; ++k) {
            Ellipse(cr, c.w * Unit(c.row->id, k, 20), c.h * Unit(c.row->id, k, 21), 0.6 + 1.2 * Unit(c.row->id, k, 22),
                    0.5 + Unit(c.row->id, k, 23));
            SetColour(cr, Mix({0.5, 0.45, 0.4}, {0.7, 0.65, 0.6}, Unit(c.row->id, k, 24)), 0.8);
            cairo_fill(cr);
        }
        // A thin brown wash over the whole layer. It comes last so that it dulls cracks and debris
        // along with the floor, and it tints the floor between them too.
        SetColour(cr, {0.35, 0.3, 0.25}, 0.25);
        cairo_paint(cr);
    } else {
        // A building site: poured concrete, stacked boards and a few posts.
        SetColour(cr, {0.62, 0.6, 0.56});
        cairo_paint(cr);
        // Boards may start close to the right edge and run past it; the mask cuts off the excess.
        for (int k = 0; k < 5; ++k) {
            const double x = c.w * Unit(c.row->id, k, 30), y = c.h * Unit(c.row->id, k, 31);
            cairo_rectangle(cr, x, y, c.w * 0.2, 2.5);
            SetColour(cr, {0.75, 0.55, 0.3});
            cairo_fill(cr);
        }
        cairo_set_line_width(cr, 0.5);
        // The uprights form one path with one stroke, so they share a single even opacity.
        for (double x = 0; x < c.w; x += 6) {
            cairo_move_to(cr, x, 0);
            cairo_line_to(cr, x, c.h);
        }
        SetColour(cr, {0.45, 0.43, 0.4}, 0.6);
        cairo_stroke(cr);
    }
    cairo_pop_group_to_source(cr);
    // Lays the finished layer down through the mask's alpha. The mask surface has to live until
    // this call is done.
    cairo_mask_surface(cr, mask, 0, 0);
    cairo_surface_destroy(mask);
    return true;
}

// Draws a door when the name says so and a curtain for every other name, so it refuses no row.
bool PaintDoor(cairo_t* cr, const Cell& c)
{
    const double w = c.w, h = c.h;
    if (Has(c.name, "door")) {
        // A door panel in the wall's thickness, turned as its name says.
        const double side = Has(c.name, "SE") ? 1 : -1;
        // The panel is a slanted four-sided shape, 0.6 of the height at both edges. The side value
        // mirrors it about the middle: at w = 40 the lower edge is at x 10 for SE and at 30
        // otherwise.
        cairo_move_to(cr, w * 0.5 - side * w * 0.25, h * 0.9);
        cairo_line_to(cr, w * 0.5 + side * w * 0.25, h * 0.75);
        cairo_line_to(cr, w * 0.5 + side * w * 0.25, h * 0.15);
        cairo_line_to(cr, w * 0.5 - side * w * 0.25, h * 0.3);
        cairo_close_path(cr);
        FillVertical(cr, h * 0.15, h * 0.9, {0.65, 0.45, 0.28}, {0.45, 0.3, 0.18});
        Ellipse(cr, w * 0.5 + side * w * 0.15, h * 0.55, 1.2, 1.2);
        SetColour(cr, {0.9, 0.8, 0.4});
        cairo_fill(cr);
        return true;
    }
    // Curtains: folds of cloth from a rail, in the style's colour.
    Rgb cloth = {0.85, 0.82, 0.75};
    NamedColour(c.name, cloth);
    // Runs after NamedColour so that the blue shower curtain gets its own lighter blue whatever
    // the lookup gave.
    if (Has(c.name, "Shower") && Has(c.name, "Blue"))
        cloth = {0.45, 0.65, 0.9};
    cairo_rectangle(cr, w * 0.1, h * 0.1, w * 0.8, 1);
    SetColour(cr, {0.6, 0.6, 0.62});
    cairo_fill(cr);
    for (int k = 0; k < 6; ++k) {
        // Folds are 0.13 wide but set 0.126 apart, so neighbours overlap slightly and leave no
        // gap. The sixth ends at 0.12 + 0.63 + 0.13 = 0.88, just inside the rail's end at 0.9.
        cairo_rectangle(cr, w * (0.12 + 0.126 * k), h * 0.12, w * 0.13, h * 0.76);
        SetColour(cr, Shade(cloth, k % 2 ? 0.8 : 1.0), 0.95);
        cairo_fill(cr);
    }
    return true;
}

// The small objects that house states and behaviours put down.
bool PaintHouseObject(cairo_t* cr, const Cell& c)
{
    const double w = c.w, h = c.h, cx = w / 2, cy = h * 0.6, s = std::min(w, h);
    const std::string& n = c.name;
    // The cell index is part of the seed, so each cell of a strip gets its own arrangement.
    const uint32_t seed = Hash((uint32_t)c.row->id, (uint32_t)c.index);
    // The families are tested in order and each one returns, so the first matching word decides.
    // Moving a block can change the picture of names that hold words of two families.
    if (Has(n, "shadow")) {
        ContactShadow(cr, cx, h / 2, w * 0.45, h * 0.4);
        return true;
    }
    if (Has(n, "hole") || Has(n, "gopher")) {
        Ellipse(cr, cx, cy, s * 0.35, s * 0.18);
        SetColour(cr, {0.2, 0.13, 0.08});
        cairo_fill(cr);
        Ellipse(cr, cx, cy + s * 0.14, s * 0.4, s * 0.08);
        SetColour(cr, {0.5, 0.35, 0.2});
        cairo_fill(cr);
        if (Has(n, "gopher")) {
            Ellipse(cr, cx, cy - s * 0.12, s * 0.14, s * 0.16);
            SetColour(cr, {0.55, 0.38, 0.22});
            cairo_fill(cr);
        }
        return true;
    }
    if (Has(n, "puddle")) {
        // The first column is a large puddle left of the middle, later columns a smaller one to
        // the right.
        Ellipse(cr, cx + (c.column ? 2 : -2), cy, s * (c.column ? 0.3 : 0.42), s * 0.16);
        SetColour(cr, {0.45, 0.65, 0.9}, 0.55);
        cairo_fill(cr);
        return true;
    }
    if (Has(n, "petals") || Has(n, "Ants") || Has(n, "sock")) {
        // A scatter that grows from cell to cell of the strip.
        const int count = 5 + 4 * c.column;
        for (int k = 0; k < count; ++k) {
            const double x = w * (0.15 + 0.7 * Unit(seed, k)), y = h * (0.3 + 0.5 * Unit(seed, k, 1));
            Ellipse(cr, x, y, Has(n, "Ants") ? 0.6 : s * 0.06, Has(n, "Ants") ? 0.4 : s * 0.04);
            SetColour(cr, Has(n, "petals") ? Rgb{0.85, 0.1, 0.2} : Has(n, "Ants") ? Rgb{0.1, 0.05, 0.05}
                                                                                   : Mix({0.9, 0.9, 0.9}, {0.4, 0.5, 0.8}, Unit(seed, k, 2)));
            cairo_fill(cr);
        }
        return true;
    }
    if (Has(n, "Light")) {
        Glow(cr, cx, h / 2, s * 0.45, Has(n, "green") ? Rgb{0.2, 0.95, 0.3} : Rgb{1, 0.2, 0.15}, 1);
        return true;
    }
    if (Has(n, "meal") || Has(n, "bread") || Has(n, "Bowl") || Has(n, "Greens") || Has(n, "bbqmeat") || Has(n, "food") ||
        Has(n, "Peel") || Has(n, "Drinks") || Has(n, "cans") || Has(n, "fridge")) {
        // A plate, a bowl or a stack, its food in the colour of what it is.
        Rgb food = {0.85, 0.55, 0.25};
        if (Has(n, "Greens") || Has(n, "salad"))
            food = {0.3, 0.7, 0.25};
        // The colour tests are not exclusive, so a later match replaces an earlier one. They
        // merely recolour names that already passed the list above.
        if (Has(n, "bbq"))
            food = {0.55, 0.2, 0.12};
        if (Has(n, "Peel"))
            food = {1, 0.6, 0.1};
        if (Has(n, "cans"))
            food = {0.75, 0.75, 0.8};
        if (Has(n, "fridge")) {
            cairo_rectangle(cr, w * 0.2, h * 0.1, w * 0.6, h * 0.8);
            SetColour(cr, {0.93, 0.94, 0.96});
            cairo_fill(cr);
            // The fridge fills by one item per cell, six to a shelf. Cell 7 shows eight items: six
            // on the first shelf, and k = 6 and 7 at the start of the second, at 0.4 of the
            // height.
            for (int k = 0; k < c.index + 1; ++k) {
                cairo_rectangle(cr, w * (0.25 + 0.09 * (k % 6)), h * (0.2 + 0.2 * (k / 6)), w * 0.07, h * 0.12);
                SetColour(cr, Mix({0.9, 0.3, 0.2}, {0.3, 0.7, 0.3}, Unit(seed, k)));
                cairo_fill(cr);
            }
            return true;
        }
        Ellipse(cr, cx, cy, s * 0.4, s * 0.2);
        SetColour(cr, {0.97, 0.97, 0.96});
        cairo_fill(cr);
        const int bits = 3 + c.column;
        for (int k = 0; k < bits; ++k) {
            Ellipse(cr, cx + s * 0.25 * (Unit(seed, k) - 0.5) * 2, cy - s * 0.05 + s * 0.1 * (Unit(seed, k, 1) - 0.5),
                    s * 0.1, s * 0.07);
            SetColour(cr, Shade(food, 0.8 + 0.4 * Unit(seed, k, 2)));
            cairo_fill(cr);
        }
        return true;
    }
    if (Has(n, "docs") || Has(n, "memoirs") || Has(n, "Recipe") || Has(n, "work")) {
        for (int k = 0; k < 3 + c.column; ++k) {
            // Each sheet is turned about the middle on its own. Without the save and restore the
            // shifts and turns would add up from sheet to sheet.
            cairo_save(cr);
            cairo_translate(cr, cx, cy);
            cairo_rotate(cr, (Unit(seed, k) - 0.5) * 0.8);
            cairo_rectangle(cr, -s * 0.22, -s * 0.28, s * 0.44, s * 0.56);
            SetColour(cr, {0.97, 0.97, 0.93});
            cairo_fill(cr);
            for (int l = 0; l < 4; ++l) {
                cairo_rectangle(cr, -s * 0.16, -s * 0.2 + l * s * 0.1, s * 0.32, 0.5);
                SetColour(cr, {0.4, 0.4, 0.5});
                cairo_fill(cr);
            }
            cairo_restore(cr);
        }
        return true;
    }
    // Appliances and gear of the upgrades, the bowls, bins and boxes: a box
    // in the object's own colour with a front of dials or a screen.
    Rgb body = {0.75, 0.76, 0.8};
    NamedColour(n, body);
    if (Has(n, "toolbox") || Has(n, "Fridge") || Has(n, "furnace"))
        body = Has(n, "toolbox") ? Rgb{0.85, 0.15, 0.12} : Rgb{0.9, 0.9, 0.92};
    if (Has(n, "Garbage") || Has(n, "shopvac"))
        body = {0.3, 0.45, 0.35};
    if (Has(n, "Bowls"))
        body = {0.3, 0.5, 0.85};
    // The box is measured from its foot: b.y is the base line, and the screen and dials below
    // subtract shares of b.h to climb up the front.
    Box b{w * 0.25, h * 0.85, w * 0.5, w * 0.35, h * 0.35, Has(n, "NE") ? -1 : 1};
    // Things that hang on a wall replace the box with a wide, tall and very shallow one.
    if (Has(n, "toolwall") || Has(n, "WhiteBoard"))
        b = Box{w * 0.1, h * 0.85, w * 0.8, w * 0.05, h * 0.6, 1};
    ContactShadow(cr, cx, h * 0.82, w * 0.35, h * 0.08);
    DrawBox(cr, b, body);
    if (Has(n, "Moitor") || Has(n, "computer") || Has(n, "Microwave")) {
        cairo_rectangle(cr, b.x + b.w * 0.12, b.y - b.h * 0.85, b.w * 0.76, b.h * 0.6);
        // The gradient spans the full height of the box, so the screen shows its middle part and
        // not the two end colours.
        FillVertical(cr, b.y - b.h, b.y, {0.3, 0.55, 0.85}, {0.1, 0.2, 0.4});
    } else {
        for (int k = 0; k < 3; ++k) {
            Ellipse(cr, b.x + b.w * (0.25 + 0.25 * k), b.y - b.h * 0.5, 0.9, 0.9);
            SetColour(cr, Shade(body, 0.5));
            cairo_fill(cr);
        }
    }
    return true;
}

// Effect strips: particles that move, grow and fade from frame to frame.
bool PaintEffect(cairo_t* cr, const Cell& c)
{
    const std::string& n = c.name;
    // Frames count across all lines of a grid. Both factors are held at 1 or more, so the division
    // below cannot be by zero; cell 5 of a 4 x 2 grid gives t = 0.625.
    const int frames = std::max(1, c.columns * std::max(1, c.lines));
    const double t = (double)c.index / frames, w = c.w, h = c.h, s = std::min(w, h);
    // Unlike the seed of the house objects, this one leaves out the cell index: the particles must
    // be the same ones in every frame for the strip to read as motion.
    const uint32_t seed = Hash((uint32_t)c.row->id);
    Rgb col = {1, 1, 1};
    double alpha = 0.85;
    int count = 8;
    // Settings for the shared particle loop, which the branches adjust. A positive rise moves
    // particles up over their life, a negative one down, as a share of the cell's height; spread
    // is the reach to either side of the middle.
    double size = s * 0.08, rise = 0.5, spread = 0.35;
    // The word rainbow contains rain, so this test has to stay ahead of the water branch.
    if (Has(n, "sparkle") || Has(n, "rainbow")) {
        col = Has(n, "yellow") ? Rgb{1, 0.9, 0.3} : Has(n, "rainbow") ? Rgb{0.6, 0.4, 1} : Rgb{1, 1, 0.85};
        count = 5;
        rise = 0.1;
    } else if (Has(n, "bubble") || Has(n, "foam")) {
        col = {0.85, 0.95, 1};
        alpha = 0.6;
        size = s * 0.09;
    } else if (Has(n, "smoke") || Has(n, "steam") || Has(n, "dust") || Has(n, "sawdust")) {
        // Sawdust is asked for before the general case because the word also contains dust.
        col = Has(n, "sawdust") ? Rgb{0.8, 0.65, 0.4} : Has(n, "smoke") ? Rgb{0.55, 0.55, 0.58} : Rgb{0.92, 0.92, 0.95};
        alpha = 0.45;
        size = s * 0.16;
        rise = 0.7;
    } else if (Has(n, "water") || Has(n, "spray") || Has(n, "shower") || Has(n, "drip") || Has(n, "rain") || Has(n, "waves")) {
        col = Has(n, "red") ? Rgb{0.95, 0.3, 0.3} : Rgb{0.55, 0.75, 1};
        alpha = 0.75;
        size = s * 0.05;
        // Drops fall: y runs from 0.5 - 0.4 = 0.1 of the height at phase 0 to 0.9 at the end of
        // the phase.
        rise = -0.8;
    } else if (Has(n, "petal")) {
        col = {0.9, 0.2, 0.35};
        rise = -0.6;
        spread = 0.45;
    } else if (Has(n, "candle")) {
        // Position, glow size and flame height swing at three different rates, so the flicker does
        // not look like one pulse. The candle is complete here and skips the particle loop.
        Glow(cr, w / 2, h * (0.45 + 0.05 * std::sin(t * 12)), s * (0.25 + 0.05 * std::sin(t * 20)), {1, 0.7, 0.2}, 1);
        Ellipse(cr, w / 2, h * 0.5, s * 0.06, s * (0.14 + 0.03 * std::sin(t * 15)));
        SetColour(cr, {1, 0.95, 0.7});
        cairo_fill(cr);
        return true;
    } else if (Has(n, "algae")) {
        col = {0.3, 0.65, 0.3};
        rise = 0.1;
    } else if (Has(n, "footprints")) {
        // One print per frame, walking to the right; odd and even frames lie at different heights
        // like left and right feet.
        Ellipse(cr, w * (0.2 + 0.6 * t), h * (0.4 + 0.2 * (c.index % 2)), s * 0.08, s * 0.12);
        SetColour(cr, {0.35, 0.25, 0.15}, 0.6);
        cairo_fill(cr);
        return true;
    } else if (Has(n, "email") || Has(n, "carrying") || Has(n, "salad") || Has(n, "boiling")) {
        col = Has(n, "salad") ? Rgb{0.35, 0.75, 0.3} : Has(n, "boiling") ? Rgb{0.9, 0.95, 1} : Rgb{0.95, 0.95, 0.9};
        // Just the letter and the bundle finish here. Salad and boiling keep their colour and go
        // on to the particle loop with the default settings.
        if (Has(n, "email") || Has(n, "carrying")) {
            // A letter or a carried bundle, bobbing from frame to frame.
            const double y = h * (0.45 + 0.1 * std::sin(t * 2 * M_PI * 2));
            RoundRect(cr, w * 0.25, y - h * 0.15, w * 0.5, h * 0.3, 1);
            // The bundle's colour runs through seven steps and starts again: index 3 is the even
            // mix, index 7 is back at the first colour.
            SetColour(cr, Has(n, "carrying") ? Mix({0.9, 0.6, 0.3}, {0.3, 0.5, 0.9}, (c.index % 7) / 6.0) : col);
            cairo_fill(cr);
            return true;
        }
    }
    for (int k = 0; k < count; ++k) {
        // Each particle starts at its own point of the cycle and wraps round: at t = 0.75 an
        // offset of 0.5 gives phase 0.25. Since t = 1 would equal t = 0, the strip loops.
        const double phase = std::fmod(t + Unit(seed, k), 1.0);
        const double x = w / 2 + (Unit(seed, k, 1) - 0.5) * 2 * spread * w + std::sin(phase * 6.28 + k) * w * 0.05;
        // Slow effects barely move, so they get a random height as well or they would all sit in a
        // narrow band. The exact comparison works because the branches assign the same literal
        // 0.1; changing it there means changing it here.
        const double y = h / 2 + (0.5 - phase) * rise * h + (rise == 0.1 ? (Unit(seed, k, 2) - 0.5) * h * 0.6 : 0);
        const double r = size * (0.6 + 0.8 * phase);
        if (Has(n, "sparkle")) {
            // A four-pointed star that swells and shrinks.
            const double k2 = r * (1.5 + std::sin(phase * 6.28));
            // Two thin diamonds, one lying and one standing, share a path. Both run the same way
            // round, so under cairo's default winding rule their crossing stays filled.
            cairo_move_to(cr, x - k2, y);
            cairo_line_to(cr, x, y - k2 * 0.25);
            cairo_line_to(cr, x + k2, y);
            cairo_line_to(cr, x, y + k2 * 0.25);
            cairo_close_path(cr);
            cairo_move_to(cr, x, y - k2);
            cairo_line_to(cr, x + k2 * 0.25, y);
            cairo_line_to(cr, x, y + k2);
            cairo_line_to(cr, x - k2 * 0.25, y);
            cairo_close_path(cr);
        } else {
            Ellipse(cr, x, y, r, r);
        }
        // Opacity drops towards 40 percent of its start over a particle's life: 0.85 falls to
        // about 0.34.
        SetColour(cr, col, alpha * (1 - 0.6 * phase));
        cairo_fill(cr);
    }
    return true;
}

// The moving pictures of machines: screens, tanks, flames and lamps.
bool PaintMachineAnim(cairo_t* cr, const Cell& c)
{
    const std::string& n = c.name;
    // Time follows the column, so each row of a grid plays the same cycle again.
    const double t = (double)c.column / std::max(1, c.columns), w = c.w, h = c.h, s = std::min(w, h);
    const uint32_t seed = Hash((uint32_t)c.row->id);
    if (Has(n, "fireplace") || Has(n, "BBQ")) {
        for (int k = 0; k < 5; ++k) {
            // The flames stand still and change in height between 0.25 and 0.4 of the cell. The k
            // * 1.7 term sets them out of step with each other.
            const double x = w * (0.3 + 0.1 * k), hh = h * (0.25 + 0.15 * std::fabs(std::sin(t * 6.28 * 2 + k * 1.7)));
            cairo_move_to(cr, x - w * 0.06, h * 0.75);
            cairo_curve_to(cr, x - w * 0.05, h * 0.75 - hh * 0.6, x + w * 0.03, h * 0.75 - hh * 0.7, x, h * 0.75 - hh);
            cairo_curve_to(cr, x + w * 0.05, h * 0.75 - hh * 0.5, x + w * 0.06, h * 0.75 - hh * 0.2, x + w * 0.06, h * 0.75);
            cairo_close_path(cr);
            SetColour(cr, Mix({1, 0.85, 0.3}, {0.95, 0.35, 0.1}, (k % 3) / 2.0), 0.9);
            cairo_fill(cr);
        }
        return true;
    }
    if (Has(n, "fishTank")) {
        cairo_rectangle(cr, w * 0.1, h * 0.2, w * 0.8, h * 0.6);
        SetColour(cr, {0.2, 0.5, 0.8}, 0.5);
        cairo_fill(cr);
        for (int k = 0; k < 3; ++k) {
            // Each fish swims to the right in its own lane and reappears on the left when the
            // fraction wraps.
            const double x = w * (0.15 + 0.7 * std::fmod(t + Unit(seed, k), 1.0)), y = h * (0.35 + 0.15 * k);
            Ellipse(cr, x, y, s * 0.07, s * 0.04);
            SetColour(cr, k == 1 ? Rgb{1, 0.85, 0.2} : Rgb{1, 0.45, 0.1});
            cairo_fill(cr);
        }
        return true;
    }
    if (Has(n, "Washer")) {
        const double a = t * 6.28 * 2;
        Ellipse(cr, w / 2, h / 2, s * 0.3, s * 0.3);
        SetColour(cr, {0.4, 0.6, 0.85}, 0.8);
        cairo_fill(cr);
        for (int k = 0; k < 3; ++k) {
            // The clothes sit 2.1 radians apart, about a third of a turn, and go round twice in
            // the strip.
            Ellipse(cr, w / 2 + std::cos(a + k * 2.1) * s * 0.15, h / 2 + std::sin(a + k * 2.1) * s * 0.15, s * 0.08, s * 0.06);
            SetColour(cr, Mix({0.9, 0.3, 0.3}, {0.95, 0.95, 0.95}, k / 2.0));
            cairo_fill(cr);
        }
        return true;
    }
    // Screens and lit panels: TVs, computers, pinball, pachinko and slot
    // machines show a changing picture.
    cairo_rectangle(cr, w * 0.1, h * 0.15, w * 0.8, h * 0.7);
    // Both colours swing through a full cycle, a quarter cycle apart, so the last frame leads back
    // to the first.
    const Rgb a = Mix({0.2, 0.5, 0.9}, {0.9, 0.4, 0.6}, 0.5 + 0.5 * std::sin(t * 6.28)),
              b = Mix({0.2, 0.7, 0.3}, {0.95, 0.8, 0.3}, 0.5 + 0.5 * std::cos(t * 6.28));
    FillVertical(cr, h * 0.15, h * 0.85, a, b, 0.95);
    for (int k = 0; k < 4; ++k) {
        // Dot k crosses the screen k + 1 times per strip. The whole-number speeds make each dot
        // end where it began, so the loop has no jump.
        Ellipse(cr, w * (0.2 + 0.6 * std::fmod(t * (k + 1) + Unit(seed, k), 1.0)), h * (0.3 + 0.12 * k), s * 0.06, s * 0.06);
        SetColour(cr, {1, 1, 1}, 0.8);
        cairo_fill(cr);
    }
    return true;
}

// Unlike the other painters here it can return false, for a name it has no drawing for; the
// staging code then reports the row and the run fails.
bool PaintWeather(cairo_t* cr, const Cell& c)
{
    const std::string& n = c.name;
    const double t = (double)c.column / std::max(1, c.columns), w = c.w, h = c.h, s = std::min(w, h);
    if (Has(n, "ripple")) {
        cairo_set_line_width(cr, 1);
        Ellipse(cr, w / 2, h / 2, w * (0.15 + 0.3 * t), h * (0.15 + 0.3 * t));
        // The ring fades as it widens but is still visible in the last frame: with four columns t
        // ends at 0.75 and the opacity at 0.2.
        SetColour(cr, {0.9, 0.95, 1}, 0.8 * (1 - t));
        cairo_stroke(cr);
        return true;
    }
    if (Has(n, "sunbeam") || Has(n, "fog")) {
        const bool bFog = Has(n, "fog");
        for (int k = 0; k < 3; ++k)
            Glow(cr, w * (0.25 + 0.25 * k + 0.05 * std::sin(t * 6.28 + k)), h * (0.4 + 0.1 * k), s * (bFog ? 0.45 : 0.3),
                 bFog ? Rgb{0.95, 0.95, 0.97} : Rgb{1, 0.95, 0.75}, bFog ? 0.35 : 0.25);
        return true;
    }
    // From here on the origin is the middle of the cell, turned by up to half a turn over the
    // strip. Ripples, beams and fog must return before this, as they use corner coordinates. The
    // caller restores the context.
    cairo_translate(cr, w / 2, h / 2);
    cairo_rotate(cr, t * M_PI);
    if (Has(n, "snow")) {
        cairo_set_line_width(cr, std::max(0.6, s * 0.1));
        // Three lines through the middle, 60 degrees apart, make the six arms.
        for (int k = 0; k < 3; ++k) {
            cairo_move_to(cr, -s * 0.4 * std::cos(k * M_PI / 3), -s * 0.4 * std::sin(k * M_PI / 3));
            cairo_line_to(cr, s * 0.4 * std::cos(k * M_PI / 3), s * 0.4 * std::sin(k * M_PI / 3));
        }
        SetColour(cr, {1, 1, 1}, 0.95);
        cairo_stroke(cr);
        return true;
    }
    if (Has(n, "hail")) {
        Ellipse(cr, 0, 0, s * 0.3, s * 0.3);
        SetColour(cr, {0.9, 0.95, 1}, 0.9);
        cairo_fill(cr);
        Ellipse(cr, -s * 0.1 * std::cos(t * 6.28), -s * 0.1, s * 0.1, s * 0.1);
        SetColour(cr, {1, 1, 1});
        cairo_fill(cr);
        return true;
    }
    if (Has(n, "leaf")) {
        static constexpr Rgb c_leaves[3] = {{0.85, 0.45, 0.1}, {0.8, 0.2, 0.1}, {0.85, 0.7, 0.15}};
        // Scaling after the rotation squeezes the leaf across its own short axis, from full width
        // down to 0.4 and back, which looks like tumbling.
        cairo_scale(cr, 1, 0.4 + 0.6 * std::fabs(std::cos(t * M_PI)));
        Ellipse(cr, 0, 0, s * 0.42, s * 0.2);
        // The ids count up from 691: 692 takes the second colour, 694 the first again. A lower id
        // would give a negative remainder and read before the array, so leaf rows must start
        // there.
        SetColour(cr, c_leaves[(c.row->id - 691) % 3]);
        cairo_fill(cr);
        return true;
    }
    return false;
}

// A light source's mask: a soft warm round light, drawn over the night veil.
// The animated ones flicker in size from frame to frame.
bool PaintLight(cairo_t* cr, const Cell& c)
{
    // The radius swings between 0.8 and 1.0 of half the shorter side, so the flicker does not push
    // the glow past the cell. A single-column light stays steady.
    const double flicker = c.columns > 1 ? 0.9 + 0.1 * std::sin(c.column * 2.4) : 1.0;
    Glow(cr, c.w / 2, c.h / 2, std::min(c.w, c.h) / 2 * flicker, {1.0, 0.86, 0.55}, 0.55);
    return true;
}

// The night: a deep blue veil laid over the house at the darkness of the
// hour. Over the middle of the world, where the house stands, it lets a
// fifth of the house show through even at full darkness, so rooms stay
// readable and lamps light them; towards the edges it closes. A faint
// unevenness keeps it from reading as one flat colour.
bool PaintNight(cairo_t* cr, const Cell& c)
{
    // The centre lies a little left of the middle. Beyond the outer radius cairo goes on with the
    // last stop, so the far corners keep the darkest colour.
    cairo_pattern_t* p = cairo_pattern_create_radial(c.w * 0.45, c.h * 0.5, 0, c.w * 0.45, c.h * 0.5, c.w * 0.75);
    cairo_pattern_add_color_stop_rgba(p, 0, 0.05, 0.08, 0.22, 0.78);
    cairo_pattern_add_color_stop_rgba(p, 0.6, 0.03, 0.05, 0.16, 0.86);
    cairo_pattern_add_color_stop_rgba(p, 1, 0.01, 0.02, 0.09, 0.96);
    cairo_set_source(cr, p);
    cairo_paint(cr);
    cairo_pattern_destroy(p);
    for (int k = 0; k < 24; ++k) {
        // The constant seed gives the same patches on each run, whichever row is painted.
        Ellipse(cr, c.w * Unit(709, k), c.h * Unit(709, k, 1), c.w * 0.08, c.h * 0.06);
        SetColour(cr, {0.1, 0.14, 0.3}, 0.08);
        cairo_fill(cr);
    }
    return true;
}

} // namespace art
