// The pictures of the screens: icons that show what they stand for,
// buttons, sliders, check boxes and dialog grids, the panels and the
// backgrounds. No picture carries words: texts come from the fonts.
#include "art/ArtPainters.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace art {

namespace {

// The motifs DrawSymbol can paint. Icon names and item names reach them through two separate word
// tables, while some painters name a motif directly. The order matters in one place:
// PaintCollectable adds 0 to 5 to Star and casts the sum back, so the run Star, Shirt, Gift, Lamp,
// House, Paw must stay together, or the bottle caps and ornaments change their patterns.
enum class Symbol {
    Coin, Coins, Dollar, Trophy, Family, Gear, Help, Bag, Jar, Globe, Star, Shirt, Gift, Lamp, House, Paw,
    Cap, Brain, Sprout, Palm, Book, Ticket, Broom, Couch, Briefcase, Clock, People, Bath, Bed, Fridge, Plate,
    Block, Tree, Tag, Hand, Cube, Check, Lock, Food, Spray, Ball, Leaf, Tool, Rock, Heart
};

// One row of the icon table: the text to look for in a name, and the symbol and base colour that
// go with it. DrawSymbol derives its lighter and darker parts from that one colour.
struct SymbolWord {
    const char* word;
    Symbol symbol;
    Rgb colour;
};

// The first word an icon's name contains picks its symbol.
constexpr SymbolWord c_symbols[] = {
    {"Trophy", Symbol::Trophy, {0.95, 0.75, 0.2}},     {"Family", Symbol::Family, {0.35, 0.6, 0.9}},
    {"Settings", Symbol::Gear, {0.6, 0.62, 0.68}},     {"Currency", Symbol::Coins, {0.95, 0.78, 0.2}},
    {"Help", Symbol::Help, {0.3, 0.65, 0.9}},
    {"Collection", Symbol::Jar, {0.5, 0.75, 0.85}},    {"Social", Symbol::Globe, {0.3, 0.7, 0.5}},
    {"Featured", Symbol::Star, {0.98, 0.8, 0.2}},      {"Clothing", Symbol::Shirt, {0.4, 0.6, 0.95}},
    {"Goodies", Symbol::Gift, {0.9, 0.3, 0.5}},        {"Accessories", Symbol::Lamp, {0.9, 0.7, 0.3}},
    {"accesories", Symbol::Lamp, {0.9, 0.7, 0.3}},     {"Home", Symbol::House, {0.85, 0.45, 0.3}},
    {"Pets", Symbol::Paw, {0.7, 0.5, 0.3}},            {"Boarding", Symbol::Cap, {0.3, 0.3, 0.5}},
    {"Career", Symbol::Briefcase, {0.5, 0.35, 0.2}},   {"Desensitization", Symbol::Brain, {0.9, 0.55, 0.6}},
    {"Psychotherapy", Symbol::Brain, {0.75, 0.5, 0.8}}, {"Gardening", Symbol::Sprout, {0.3, 0.7, 0.3}},
    {"IslandEvent", Symbol::Palm, {0.3, 0.65, 0.4}},   {"LearningAnnex", Symbol::Book, {0.6, 0.3, 0.3}},
    {"Lottery", Symbol::Ticket, {0.95, 0.6, 0.2}},     {"Maid", Symbol::Broom, {0.75, 0.6, 0.35}},
    {"TimeWarp", Symbol::Clock, {0.5, 0.5, 0.85}},     {"Community", Symbol::People, {0.4, 0.7, 0.6}},
    {"Adoption", Symbol::Heart, {0.9, 0.35, 0.45}},    {"Broker", Symbol::Briefcase, {0.35, 0.35, 0.4}},
    {"FoodClub", Symbol::Plate, {0.9, 0.55, 0.3}},     {"HealthPlan", Symbol::Heart, {0.85, 0.2, 0.25}},
    {"LuckyRock", Symbol::Rock, {0.55, 0.55, 0.6}},    {"bathroom", Symbol::Bath, {0.5, 0.75, 0.95}},
    {"bedroom", Symbol::Bed, {0.5, 0.5, 0.85}},        {"Appliances", Symbol::Fridge, {0.85, 0.87, 0.9}},
    {"dining", Symbol::Plate, {0.9, 0.6, 0.35}},       {"toys", Symbol::Block, {0.95, 0.45, 0.3}},
    {"living", Symbol::Couch, {0.75, 0.5, 0.35}},      {"outdoors", Symbol::Tree, {0.3, 0.65, 0.3}},
    {"sale", Symbol::Tag, {0.9, 0.2, 0.2}},            {"onsale", Symbol::Tag, {0.9, 0.2, 0.2}},
    {"hand", Symbol::Hand, {0.98, 0.84, 0.72}},        {"StorageCube", Symbol::Cube, {0.7, 0.5, 0.3}},
    {"checkmark_red", Symbol::Check, {0.85, 0.15, 0.15}}, {"checkmark", Symbol::Check, {0.2, 0.7, 0.25}},
    {"dollar", Symbol::Dollar, {0.3, 0.7, 0.35}},      {"coins", Symbol::Coins, {0.95, 0.78, 0.2}},      {"Store", Symbol::Bag, {0.9, 0.4, 0.3}},
};

// Draws a shaded disc with an inner ring at 65% of the radius. The ring's line width scales with
// the coin.
void Coin(cairo_t* cr, double x, double y, double r)
{
    Ellipse(cr, x, y, r, r);
    FillVertical(cr, y - r, y + r, {1, 0.88, 0.4}, {0.8, 0.55, 0.1});
    Ellipse(cr, x, y, r * 0.65, r * 0.65);
    SetColour(cr, {0.9, 0.7, 0.2});
    // The floor of 0.5 keeps the ring visible on tiny coins: a radius of 3 would give 0.36 and is
    // raised to 0.5, while a radius of 10 gives 1.2.
    cairo_set_line_width(cr, std::max(0.5, r * 0.12));
    cairo_stroke(cr);
}

// Fills a disc in one colour. cairo_fill empties the current path, so a caller can start a new
// shape, or an arc, straight afterwards without a stray line joining it to the disc.
void Circle(cairo_t* cr, double x, double y, double r, Rgb c, double a = 1)
{
    Ellipse(cr, x, y, r, r);
    SetColour(cr, c, a);
    cairo_fill(cr);
}

// Fills a rounded rectangle whose corner radius is 30% of its shorter side, so a 20 by 10 bar gets
// corners of 3 and thin bars never have corners larger than they can hold. Here x and y are the
// top left corner, unlike Circle, which takes its centre.
void Bar(cairo_t* cr, double x, double y, double w, double h, Rgb c)
{
    RoundRect(cr, x, y, w, h, std::min(w, h) * 0.3);
    SetColour(cr, c);
    cairo_fill(cr);
}

// One symbol in a box of side s at (x, y).
void DrawSymbol(cairo_t* cr, Symbol sym, Rgb c, double x, double y, double s, int variant)
{
    // All symbols are laid out in units of r around the centre. With s = 100, r is 38, so a shape
    // reaching one r from the centre leaves a margin of 12 on each side for line widths and
    // overhang.
    const double cx = x + s / 2, cy = y + s / 2, r = s * 0.38;
    // Round caps lengthen each open stroke by half its line width at both ends. The setting stays
    // on the context after this function returns, so it also applies to strokes the caller draws
    // later.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // Every enumerator has a case and there is no default, so a newly added symbol without a case
    // would draw nothing. Only Coins and Hand read the variant.
    switch (sym) {
    case Symbol::Coin: Coin(cr, cx, cy, r); break;
    case Symbol::Coins:
        // Variant 0 gives one coin and 6 or more gives seven, because the loop includes its upper
        // bound. Each coin moves one step through three columns and rises by 0.18 r, over the ones
        // before it. The coin for k = 4 sits in the middle column, 0.27 r above the centre.
        for (int k = 0; k <= std::min(variant, 6); ++k)
            Coin(cr, cx - r * 0.3 + (k % 3) * r * 0.3, cy + r * 0.45 - k * r * 0.18, r * 0.55);
        break;
    case Symbol::Dollar:
        Bar(cr, x + s * 0.1, y + s * 0.25, s * 0.8, s * 0.5, c);
        Circle(cr, cx, cy, s * 0.14, Shade(c, 1.4));
        break;
    case Symbol::Trophy:
        cairo_move_to(cr, cx - r * 0.7, cy - r * 0.8);
        cairo_line_to(cr, cx + r * 0.7, cy - r * 0.8);
        // The two curves mirror each other about cx and the second ends at the starting point, so
        // the bowl is a closed outline. A change to one control point needs the same change on the
        // other side.
        cairo_curve_to(cr, cx + r * 0.7, cy + r * 0.1, cx + r * 0.2, cy + r * 0.2, cx, cy + r * 0.2);
        cairo_curve_to(cr, cx - r * 0.2, cy + r * 0.2, cx - r * 0.7, cy + r * 0.1, cx - r * 0.7, cy - r * 0.8);
        SetColour(cr, c);
        cairo_fill(cr);
        // The stem runs from 0.2 r to 0.7 r below the centre, and the foot starts at 0.65 r, so
        // the two overlap and leave no gap.
        Bar(cr, cx - r * 0.1, cy + r * 0.2, r * 0.2, r * 0.5, c);
        Bar(cr, cx - r * 0.5, cy + r * 0.65, r, r * 0.25, Shade(c, 0.8));
        break;
    case Symbol::Family:
    case Symbol::People:
        for (int k = 0; k < 3; ++k) {
            // The middle figure is scaled to 0.7, which makes a smaller person between two larger
            // ones. Its head moves nearer the centre by the same factor, so it stays close to the
            // shorter body.
            const double px = cx + (k - 1) * r * 0.65, sc = k == 1 ? 0.7 : 1.0;
            Circle(cr, px, cy - r * 0.35 * sc, r * 0.22 * sc, {0.98, 0.84, 0.72});
            Ellipse(cr, px, cy + r * 0.4, r * 0.3 * sc, r * 0.45 * sc);
            // Dividing by 2.0 keeps the weights at 0, 0.5 and 1; integer division would give the
            // middle figure the same colour as the first.
            SetColour(cr, Mix(c, {0.9, 0.4, 0.4}, k / 2.0));
            cairo_fill(cr);
        }
        break;
    case Symbol::Gear:
        for (int k = 0; k < 8; ++k) {
            // Each tooth is drawn pointing upwards and turned into place, 45 degrees further each
            // time. The save and restore pair drops the move and the turn again; without it they
            // would add up from tooth to tooth and carry over into the discs below.
            cairo_save(cr);
            cairo_translate(cr, cx, cy);
            cairo_rotate(cr, k * M_PI / 4);
            cairo_rectangle(cr, -r * 0.15, -r, r * 0.3, r * 0.4);
            SetColour(cr, c);
            cairo_fill(cr);
            cairo_restore(cr);
        }
        // The teeth reach from 0.6 r out to r. This disc of 0.72 r covers their inner ends, so
        // 0.28 r of each tooth shows.
        Circle(cr, cx, cy, r * 0.72, c);
        Circle(cr, cx, cy, r * 0.3, Shade(c, 0.5));
        break;
    case Symbol::Help:
        Circle(cr, cx, cy, r, c);
        cairo_set_line_width(cr, r * 0.25);
        // Angles grow clockwise on the screen, so the arc starts at the left, goes over the top
        // and ends 54 degrees past the right side. The line then runs from there to the stem's
        // foot. cairo_arc would draw a line from any existing current point, so the path has to be
        // empty here.
        cairo_arc(cr, cx, cy - r * 0.2, r * 0.35, M_PI, 2.3 * M_PI);
        cairo_line_to(cr, cx, cy + r * 0.25);
        SetColour(cr, {1, 1, 1});
        cairo_stroke(cr);
        Circle(cr, cx, cy + r * 0.6, r * 0.14, {1, 1, 1});
        break;
    case Symbol::Bag:
    case Symbol::Gift:
        Bar(cr, cx - r * 0.8, cy - r * 0.4, r * 1.6, r * 1.3, c);
        cairo_set_line_width(cr, r * 0.15);
        // Both symbols share the body above. The bag adds a half circle as a handle over its top
        // edge, while the gift gets an upright and a level ribbon.
        if (sym == Symbol::Bag) {
            cairo_arc(cr, cx, cy - r * 0.4, r * 0.4, M_PI, 2 * M_PI);
            SetColour(cr, Shade(c, 0.6));
            cairo_stroke(cr);
        } else {
            Bar(cr, cx - r * 0.1, cy - r * 0.4, r * 0.2, r * 1.3, {1, 0.9, 0.3});
            Bar(cr, cx - r * 0.8, cy - r * 0.05, r * 1.6, r * 0.2, {1, 0.9, 0.3});
        }
        break;
    case Symbol::Jar:
        Bar(cr, cx - r * 0.6, cy - r * 0.6, r * 1.2, r * 1.5, Mix(c, {1, 1, 1}, 0.4));
        Bar(cr, cx - r * 0.5, cy - r * 0.85, r, r * 0.3, Shade(c, 0.6));
        Circle(cr, cx, cy + r * 0.2, r * 0.3, {0.95, 0.55, 0.15});
        break;
    case Symbol::Globe:
        Circle(cr, cx, cy, r, c);
        cairo_set_line_width(cr, r * 0.1);
        // The ellipse and the level line go into one path and are stroked together, so their
        // crossing is painted once and does not look denser at opacity 0.8.
        Ellipse(cr, cx, cy, r * 0.45, r);
        cairo_move_to(cr, cx - r, cy);
        cairo_line_to(cr, cx + r, cy);
        SetColour(cr, {1, 1, 1}, 0.8);
        cairo_stroke(cr);
        break;
    case Symbol::Star:
        for (int k = 0; k < 10; ++k) {
            // Ten points, 36 degrees apart, start at the top and alternate between the full radius
            // and 0.45 of it. Point 0 lies at r straight above the centre, and point 1 is an inner
            // corner to the right of it.
            const double a = -M_PI / 2 + k * M_PI / 5, rr = k % 2 ? r * 0.45 : r;
            if (k == 0)
                cairo_move_to(cr, cx + std::cos(a) * rr, cy + std::sin(a) * rr);
            else
                cairo_line_to(cr, cx + std::cos(a) * rr, cy + std::sin(a) * rr);
        }
        cairo_close_path(cr);
        SetColour(cr, c);
        cairo_fill(cr);
        break;
    case Symbol::Shirt:
        // The outline goes from the left of the neck down the left side and back up the right.
        // Each point has a mirror image about cx, so points must be moved in pairs to keep the
        // shirt even.
        cairo_move_to(cr, cx - r * 0.35, cy - r * 0.8);
        cairo_line_to(cr, cx - r, cy - r * 0.4);
        cairo_line_to(cr, cx - r * 0.7, cy);
        cairo_line_to(cr, cx - r * 0.5, cy - r * 0.1);
        cairo_line_to(cr, cx - r * 0.5, cy + r * 0.9);
        cairo_line_to(cr, cx + r * 0.5, cy + r * 0.9);
        cairo_line_to(cr, cx + r * 0.5, cy - r * 0.1);
        cairo_line_to(cr, cx + r * 0.7, cy);
        cairo_line_to(cr, cx + r, cy - r * 0.4);
        cairo_line_to(cr, cx + r * 0.35, cy - r * 0.8);
        cairo_close_path(cr);
        SetColour(cr, c);
        cairo_fill(cr);
        break;
    case Symbol::Lamp:
        Bar(cr, cx - r * 0.08, cy - r * 0.2, r * 0.16, r, Shade(c, 0.6));
        // The shade is drawn after the pole and hides its top, which reaches 0.1 r up into the
        // shade.
        cairo_move_to(cr, cx - r * 0.35, cy - r * 0.9);
        cairo_line_to(cr, cx + r * 0.35, cy - r * 0.9);
        cairo_line_to(cr, cx + r * 0.7, cy - r * 0.1);
        cairo_line_to(cr, cx - r * 0.7, cy - r * 0.1);
        cairo_close_path(cr);
        SetColour(cr, c);
        cairo_fill(cr);
        Bar(cr, cx - r * 0.5, cy + r * 0.75, r, r * 0.2, Shade(c, 0.6));
        break;
    case Symbol::House:
        cairo_move_to(cr, cx, cy - r);
        cairo_line_to(cr, cx + r, cy - r * 0.1);
        cairo_line_to(cr, cx - r, cy - r * 0.1);
        cairo_close_path(cr);
        SetColour(cr, Shade(c, 0.75));
        cairo_fill(cr);
        // The walls start 0.05 r above the roof's lower edge and are painted over it, so no
        // background shows between them. Walls and door both end 0.9 r below the centre.
        Bar(cr, cx - r * 0.75, cy - r * 0.15, r * 1.5, r * 1.05, {0.95, 0.9, 0.8});
        Bar(cr, cx - r * 0.2, cy + r * 0.3, r * 0.4, r * 0.6, Shade(c, 0.6));
        break;
    case Symbol::Paw:
        Ellipse(cr, cx, cy + r * 0.35, r * 0.5, r * 0.4);
        SetColour(cr, c);
        cairo_fill(cr);
        // The toes sit at -0.63, -0.21, 0.21 and 0.63 r from the middle. The two outer ones are
        // lower than the inner ones, which gives the arch of a paw.
        for (int k = 0; k < 4; ++k)
            Circle(cr, cx + (k - 1.5) * r * 0.42, cy - r * (k == 0 || k == 3 ? 0.15 : 0.5), r * 0.2, c);
        break;
    case Symbol::Cap:
        cairo_move_to(cr, cx - r, cy - r * 0.2);
        cairo_line_to(cr, cx, cy - r * 0.7);
        cairo_line_to(cr, cx + r, cy - r * 0.2);
        cairo_line_to(cr, cx, cy + r * 0.3);
        cairo_close_path(cr);
        SetColour(cr, c);
        cairo_fill(cr);
        Bar(cr, cx - r * 0.5, cy, r, r * 0.6, Shade(c, 0.8));
        break;
    case Symbol::Brain:
        // The lowest bit of k picks the side and its half picks the row, which gives four
        // overlapping lobes. The shade factor climbs from 0.9 to 1.2 so that the lobes can be told
        // apart.
        for (int k = 0; k < 4; ++k)
            Circle(cr, cx + (k % 2 ? 1 : -1) * r * 0.35, cy + (k < 2 ? -1 : 1) * r * 0.3, r * 0.5, Shade(c, 0.9 + 0.1 * k));
        break;
    case Symbol::Sprout:
    case Symbol::Leaf:
    case Symbol::Palm:
    case Symbol::Tree:
        // These four symbols are the same picture of a trunk with three round tufts, and only the
        // colour passed in tells them apart. The comparison in the loop counts as 0 or 1 and lifts
        // the middle tuft from 0.3 r to 0.55 r.
        Bar(cr, cx - r * 0.1, cy - r * 0.1, r * 0.2, r * 1.0, {0.5, 0.32, 0.18});
        for (int k = 0; k < 3; ++k)
            Circle(cr, cx + (k - 1) * r * 0.45, cy - r * (0.3 + 0.25 * (k == 1)), r * 0.45, Shade(c, 0.85 + 0.15 * k));
        break;
    case Symbol::Book:
        Bar(cr, cx - r * 0.8, cy - r * 0.6, r * 1.6, r * 1.2, c);
        Bar(cr, cx - r * 0.7, cy - r * 0.5, r * 0.65, r, {0.97, 0.96, 0.9});
        Bar(cr, cx + r * 0.05, cy - r * 0.5, r * 0.65, r, {0.97, 0.96, 0.9});
        break;
    case Symbol::Ticket:
    case Symbol::Tag:
        cairo_move_to(cr, cx - r, cy - r * 0.5);
        cairo_line_to(cr, cx + r * 0.5, cy - r * 0.5);
        cairo_line_to(cr, cx + r, cy);
        cairo_line_to(cr, cx + r * 0.5, cy + r * 0.5);
        cairo_line_to(cr, cx - r, cy + r * 0.5);
        cairo_close_path(cr);
        SetColour(cr, c);
        cairo_fill(cr);
        Circle(cr, cx + r * 0.45, cy, r * 0.12, {1, 1, 1});
        break;
    case Symbol::Broom:
        cairo_set_line_width(cr, r * 0.15);
        cairo_move_to(cr, cx + r * 0.6, cy - r);
        cairo_line_to(cr, cx - r * 0.2, cy + r * 0.3);
        SetColour(cr, {0.55, 0.35, 0.2});
        cairo_stroke(cr);
        // The bristles come after the handle so that they cover its lower end.
        cairo_move_to(cr, cx - r * 0.3, cy + r * 0.1);
        cairo_line_to(cr, cx + r * 0.1, cy + r * 0.4);
        cairo_line_to(cr, cx - r * 0.5, cy + r);
        cairo_line_to(cr, cx - r, cy + r * 0.6);
        cairo_close_path(cr);
        SetColour(cr, c);
        cairo_fill(cr);
        break;
    case Symbol::Couch:
        // The back rest reaches 0.3 r below the centre, and the lighter seat is painted over its
        // lower part.
        Bar(cr, cx - r, cy - r * 0.4, r * 2, r * 0.7, Shade(c, 0.85));
        Bar(cr, cx - r, cy, r * 2, r * 0.6, c);
        break;
    case Symbol::Briefcase:
        Bar(cr, cx - r, cy - r * 0.4, r * 2, r * 1.2, c);
        cairo_set_line_width(cr, r * 0.15);
        RoundRect(cr, cx - r * 0.35, cy - r * 0.75, r * 0.7, r * 0.4, r * 0.1);
        SetColour(cr, Shade(c, 0.6));
        cairo_stroke(cr);
        break;
    case Symbol::Clock:
        Circle(cr, cx, cy, r, c);
        Circle(cr, cx, cy, r * 0.8, {0.97, 0.97, 0.95});
        cairo_set_line_width(cr, r * 0.12);
        cairo_move_to(cr, cx, cy);
        cairo_line_to(cr, cx, cy - r * 0.6);
        // Moving back to the centre starts a second line in the same path. Without it the short
        // hand would start at the tip of the long one.
        cairo_move_to(cr, cx, cy);
        cairo_line_to(cr, cx + r * 0.4, cy + r * 0.1);
        SetColour(cr, {0.15, 0.15, 0.2});
        cairo_stroke(cr);
        break;
    case Symbol::Heart:
        cairo_move_to(cr, cx, cy + r * 0.8);
        // Starting from the bottom tip, the first curve climbs the left side to the notch at 0.4 r
        // above the centre, and the second comes back down the right with mirrored control points.
        cairo_curve_to(cr, cx - r * 1.4, cy - r * 0.1, cx - r * 0.6, cy - r * 1.1, cx, cy - r * 0.4);
        cairo_curve_to(cr, cx + r * 0.6, cy - r * 1.1, cx + r * 1.4, cy - r * 0.1, cx, cy + r * 0.8);
        SetColour(cr, c);
        cairo_fill(cr);
        break;
    case Symbol::Bath:
        Bar(cr, cx - r, cy - r * 0.1, r * 2, r * 0.8, c);
        Bar(cr, cx - r * 0.9, cy - r * 0.8, r * 0.2, r * 0.8, Shade(c, 0.6));
        break;
    case Symbol::Bed:
        Bar(cr, cx - r, cy - r * 0.1, r * 2, r * 0.6, c);
        Bar(cr, cx - r, cy - r * 0.6, r * 0.2, r * 1.3, {0.55, 0.35, 0.2});
        Circle(cr, cx - r * 0.5, cy - r * 0.2, r * 0.25, {1, 1, 1});
        break;
    case Symbol::Fridge:
    case Symbol::Cube:
        Bar(cr, cx - r * 0.6, cy - r, r * 1.2, r * 2, c);
        cairo_rectangle(cr, cx - r * 0.6, cy - r * 0.3, r * 1.2, r * 0.08);
        SetColour(cr, Shade(c, 0.6));
        cairo_fill(cr);
        break;
    case Symbol::Plate:
    case Symbol::Food:
        Ellipse(cr, cx, cy + r * 0.2, r, r * 0.6);
        SetColour(cr, {0.97, 0.97, 0.97});
        cairo_fill(cr);
        Ellipse(cr, cx, cy + r * 0.1, r * 0.6, r * 0.35);
        SetColour(cr, c);
        cairo_fill(cr);
        break;
    case Symbol::Block:
        // Blocks 0.8 r wide are placed every 0.6 r, so neighbours overlap by 0.2 r sideways. The
        // middle one is lifted by 0.6 r and looks stacked on the other two.
        for (int k = 0; k < 3; ++k)
            Bar(cr, cx - r + k * r * 0.6, cy - r * 0.2 - (k == 1) * r * 0.6, r * 0.8, r * 0.8, Mix(c, {0.3, 0.5, 0.9}, k / 2.0));
        break;
    case Symbol::Hand:
        Ellipse(cr, cx, cy + r * 0.25, r * 0.6, r * 0.55);
        SetColour(cr, c);
        cairo_fill(cr);
        // A nonzero variant gives long fingers, from 0.9 r above the centre down to it, as an open
        // hand. Variant 0 gives short ones that mostly lie on the palm, as a closed hand.
        for (int k = 0; k < 4; ++k)
            Bar(cr, cx - r * 0.55 + k * r * 0.3, cy - r * (variant ? 0.9 : 0.4), r * 0.22, r * (variant ? 0.9 : 0.5), c);
        break;
    case Symbol::Check:
        cairo_set_line_width(cr, r * 0.35);
        cairo_move_to(cr, cx - r * 0.8, cy);
        cairo_line_to(cr, cx - r * 0.2, cy + r * 0.6);
        cairo_line_to(cr, cx + r * 0.9, cy - r * 0.7);
        SetColour(cr, c);
        cairo_stroke(cr);
        break;
    case Symbol::Lock:
        Bar(cr, cx - r * 0.7, cy - r * 0.1, r * 1.4, r, c);
        cairo_set_line_width(cr, r * 0.25);
        // The shackle is the upper half of a circle centred on the body's top edge, so both its
        // ends meet the body.
        cairo_arc(cr, cx, cy - r * 0.1, r * 0.45, M_PI, 2 * M_PI);
        SetColour(cr, Shade(c, 0.7));
        cairo_stroke(cr);
        break;
    case Symbol::Spray:
        Bar(cr, cx - r * 0.35, cy - r * 0.5, r * 0.7, r * 1.4, c);
        Bar(cr, cx - r * 0.2, cy - r * 0.9, r * 0.4, r * 0.4, {0.3, 0.3, 0.3});
        break;
    case Symbol::Ball:
        Circle(cr, cx, cy, r * 0.8, c);
        Circle(cr, cx - r * 0.25, cy - r * 0.25, r * 0.25, {1, 1, 1}, 0.6);
        break;
    case Symbol::Tool:
        cairo_set_line_width(cr, r * 0.25);
        cairo_move_to(cr, cx - r * 0.7, cy + r * 0.7);
        cairo_line_to(cr, cx + r * 0.4, cy - r * 0.4);
        SetColour(cr, c);
        cairo_stroke(cr);
        Circle(cr, cx + r * 0.5, cy - r * 0.5, r * 0.35, c);
        break;
    case Symbol::Rock:
        Ellipse(cr, cx, cy + r * 0.2, r * 0.9, r * 0.6);
        FillVertical(cr, cy - r * 0.4, cy + r * 0.8, Shade(c, 1.2), Shade(c, 0.7));
        break;
    }
}

// Walks the table from the top and returns the first row whose word is in the name, so a word that
// contains another has to stand before it: "checkmark_red" comes before "checkmark" to keep its
// red. The pointer refers to the constant table and stays valid; it is null when no word matches.
const SymbolWord* SymbolFor(const std::string& name)
{
    for (const SymbolWord& s : c_symbols)
        if (Has(name, s.word))
            return &s;
    return nullptr;
}

// Ties an item's number to the name that ItemSymbol searches for words.
struct ItemName {
    int id;
    const char* name;
};

// Built from the shared item table by defining its row macros to keep just the number and a name.
// ITEM turns its name into a string, ITEM_RENAMED uses the key and drops the name beside it, and
// ITEM_SPARE passes its name on unchanged. A new kind of row in the table needs a macro here as
// well.
constexpr ItemName c_items[] = {
#define ITEM_SPARE(id, name, stock, units, price, level, text, description, repair) {id, name},
#define ITEM_RENAMED(id, key, name, stock, units, price, level, text, description, repair) {id, #key},
#define ITEM(id, name, stock, units, price, level, text, description, repair) {id, #name},
#include "Inventory/ItemTable.inc"
#undef ITEM
#undef ITEM_RENAMED
#undef ITEM_SPARE
};

// A linear search in which the first row with the number wins. The result is never null, which
// PaintItemIcon relies on when it makes a std::string of it.
const char* ItemNameOf(int id)
{
    for (const ItemName& i : c_items)
        if (i.id == id)
            return i.name;
    return "";
}

// The symbol an item's name calls for.
Symbol ItemSymbol(const std::string& n, Rgb& c)
{
    struct Word {
        const char* word;
        Symbol sym;
        Rgb colour;
    };
    // Rows are tried from the top, so a name holding two of the words takes the upper one: with
    // both "Kitchen" and "Upgrade" it becomes a plate, not a gear.
    static constexpr Word c_words[] = {
        {"Spray", Symbol::Spray, {0.4, 0.7, 0.9}},       {"Ball", Symbol::Ball, {0.9, 0.3, 0.2}},
        {"Groceries", Symbol::Food, {0.4, 0.7, 0.3}},    {"Food", Symbol::Food, {0.9, 0.6, 0.3}},
        {"Expansion", Symbol::House, {0.85, 0.45, 0.3}}, {"Outfit", Symbol::Shirt, {0.4, 0.6, 0.95}},
        {"Clothes", Symbol::Shirt, {0.4, 0.6, 0.95}},    {"Office", Symbol::Briefcase, {0.4, 0.4, 0.5}},
        {"Kitchen", Symbol::Plate, {0.9, 0.6, 0.35}},    {"Workshop", Symbol::Tool, {0.6, 0.6, 0.65}},
        {"Tool", Symbol::Tool, {0.6, 0.6, 0.65}},        {"Bathroom", Symbol::Bath, {0.5, 0.75, 0.95}},
        {"Gloves", Symbol::Hand, {0.9, 0.8, 0.3}},       {"Seed", Symbol::Sprout, {0.3, 0.7, 0.3}},
        {"Plant", Symbol::Sprout, {0.3, 0.7, 0.3}},      {"Pet", Symbol::Paw, {0.7, 0.5, 0.3}},
        {"Book", Symbol::Book, {0.6, 0.3, 0.3}},         {"Medicine", Symbol::Heart, {0.85, 0.2, 0.25}},
        {"Style", Symbol::House, {0.7, 0.55, 0.8}},      {"Upgrade", Symbol::Gear, {0.6, 0.62, 0.68}},
    };
    for (const Word& w : c_words)
        if (Has(n, w.word)) {
            // The table's colour goes in first and NamedColour works on it afterwards. In the
            // other order this assignment would wipe out whatever NamedColour had set.
            c = w.colour;
            NamedColour(n, c);
            return w.sym;
        }
    // With no matching word, the red part comes from the name's length and first letter. The
    // colour is therefore the same on every run, and two names that agree in both share it.
    c = {0.4 + 0.5 * Unit(Hash((uint32_t)n.size(), n.empty() ? 0 : (uint32_t)n[0])), 0.6, 0.7};
    NamedColour(n, c);
    return Symbol::Gift;
}

} // namespace

// Paints the symbol for the cell's name and returns false, with nothing drawn, when SymbolFor
// finds none. The symbol fills the largest centred square: in a 60 by 40 cell the side is 40 and
// the drawing starts at x = 10.
bool PaintIcon(cairo_t* cr, const Cell& c)
{
    const SymbolWord* s = SymbolFor(c.name);
    if (!s)
        return false;
    const double side = std::min(c.w, c.h);
    // The column is the variant, so a strip of currency frames gains one coin per column up to
    // seven. Names with "level" use their last character instead and must end in a digit: a final
    // 3 gives variant 3, which is four coins.
    int variant = c.column;
    if (Has(c.name, "level"))
        variant = c.name.back() - '0';
    DrawSymbol(cr, s->symbol, s->colour, (c.w - side) / 2, (c.h - side) / 2, side, variant);
    return true;
}

// The item bar's and the store's item pictures: each frame shows the item it
// stands for, found by the item table's name.
bool PaintItemIcon(cairo_t* cr, const Cell& c)
{
    int item = 0;
    if (Has(c.name, "home_grid")) {
        // Frames 0 to 41 stand for items 225 to 266. From frame 42 on the offset is larger, so 42
        // stands for item 280 and the numbers 267 to 279 are passed over.
        item = c.index <= 41 ? 225 + c.index : 238 + c.index;
    } else {
        // Two neighbouring frames share an item: 0 and 1 give item 1, 2 and 3 give item 2, up to
        // 44 and 45 for item 23. From frame 46 low reaches 24 and high is taken instead, so 46 and
        // 47 give item 28.
        const int base = c.index % 2, low = (c.index + 2 - base) / 2, high = (c.index + 10 - base) / 2;
        item = low >= 1 && low < 24 ? low : high;
    }
    Rgb colour;
    // ItemSymbol sets the colour on every path, so it needs no starting value, but this call must
    // come before the colour is used for the tile.
    const Symbol sym = ItemSymbol(ItemNameOf(item), colour);
    const double side = std::min(c.w, c.h);
    RoundRect(cr, 1, 1, c.w - 2, c.h - 2, side * 0.2);
    SetColour(cr, Mix(colour, {1, 1, 1}, 0.75), 0.9);
    cairo_fill(cr);
    // The symbol takes 80% of the square, with a tenth left free on each side. Odd frames use a
    // shade factor of 1.15, which sets the two frames of one item apart.
    DrawSymbol(cr, sym, c.index % 2 ? Shade(colour, 1.15) : colour, (c.w - side) / 2 + side * 0.1,
               (c.h - side) / 2 + side * 0.1, side * 0.8, c.index);
    return true;
}

// The collectables: insects, leaves, fossils, bottle caps and ornaments,
// and their small pictures for the garden.
bool PaintCollectable(cairo_t* cr, const Cell& c)
{
    const std::string& n = c.name;
    const double cx = c.w / 2, cy = c.h / 2, r = std::min(c.w, c.h) * 0.38;
    // The seed depends only on the row and the frame, so each piece looks different from its
    // neighbours yet comes out the same each time the pictures are made. The cell must have a row.
    const uint32_t seed = Hash((uint32_t)c.row->id, (uint32_t)c.index);
    // This test comes first, so a pin whose name also mentions its kind is drawn as a pin.
    // "pincher" contains "pin" as well and is excluded here so that it can go on to the insects.
    if (Has(n, "pin") && !Has(n, "pincher")) {
        Circle(cr, cx, cy - r * 0.5, r * 0.3, Mix({0.9, 0.2, 0.2}, {0.2, 0.4, 0.9}, Unit(seed)));
        Bar(cr, cx - r * 0.04, cy - r * 0.3, r * 0.08, r * 0.9, {0.7, 0.7, 0.72});
        return true;
    }
    if (Has(n, "insects") || Has(n, "collectables")) {
        const Rgb body = Mix({0.2, 0.5, 0.2}, {0.8, 0.2, 0.1}, Unit(seed, 1));
        // k % 3 picks the front, middle or rear pair and k < 3 the left side. Leg 5 runs from 0.3
        // r below the centre to a foot 0.8 r to the right and 0.5 r down. Legs and wings come
        // before the body, which hides their inner ends.
        for (int k = 0; k < 6; ++k) {
            cairo_set_line_width(cr, std::max(0.5, r * 0.06));
            cairo_move_to(cr, cx, cy + (k % 3 - 1) * r * 0.3);
            cairo_line_to(cr, cx + (k < 3 ? -1 : 1) * r * 0.8, cy + (k % 3 - 1) * r * 0.5);
            SetColour(cr, {0.15, 0.1, 0.08});
            cairo_stroke(cr);
        }
        // The commas make the path, the colour and the fill one statement, which is the whole body
        // of the loop; a semicolon between them would leave only the first part repeated.
        if (Has(n, "butterfly") || Has(n, "dragonfly"))
            for (int s = -1; s <= 1; s += 2)
                Ellipse(cr, cx + s * r * 0.5, cy - r * 0.1, r * 0.5, r * 0.35), SetColour(cr, Shade(body, 1.4), 0.85),
                    cairo_fill(cr);
        Ellipse(cr, cx, cy, r * 0.35, r * 0.6);
        SetColour(cr, body);
        cairo_fill(cr);
        Circle(cr, cx, cy - r * 0.65, r * 0.2, Shade(body, 0.6));
        return true;
    }
    if (Has(n, "leaf") || Has(n, "leaves")) {
        cairo_save(cr);
        // Moving the origin to the cell's centre makes the leaf turn about its own middle. A Unit
        // value of 0.5 leaves it upright, and lower or higher values tilt it to either side.
        cairo_translate(cr, cx, cy);
        cairo_rotate(cr, Unit(seed) * 1.5 - 0.75);
        Ellipse(cr, 0, 0, r * (0.5 + 0.3 * Unit(seed, 2)), r);
        SetColour(cr, Mix({0.3, 0.6, 0.2}, {0.9, 0.45, 0.1}, Unit(seed, 3)));
        cairo_fill(cr);
        cairo_set_line_width(cr, std::max(0.4, r * 0.06));
        cairo_move_to(cr, 0, -r);
        // The vein runs 0.2 r past the leaf's lower end, and that part forms the stalk.
        cairo_line_to(cr, 0, r * 1.2);
        SetColour(cr, {0.35, 0.25, 0.1});
        cairo_stroke(cr);
        cairo_restore(cr);
        return true;
    }
    // Leaving out the first letter lets the test match both "Fossil" and "fossil".
    if (Has(n, "ossil") || Has(n, "mound")) {
        Ellipse(cr, cx, cy, r, r * (Has(n, "mound") ? 0.5 : 0.8));
        FillVertical(cr, cy - r, cy + r, {0.8, 0.72, 0.6}, {0.55, 0.48, 0.38});
        cairo_set_line_width(cr, std::max(0.5, r * 0.08));
        for (int k = 0; k < 4; ++k) {
            // Four arcs with radii from 0.2 r to 0.65 r each cover 2.5 radians from a start of
            // their own. They are stroked one by one because cairo_arc would join arcs kept in one
            // path with straight lines.
            cairo_arc(cr, cx, cy, r * (0.2 + 0.15 * k), Unit(seed, k) * 3, Unit(seed, k) * 3 + 2.5);
            SetColour(cr, {0.4, 0.34, 0.26});
            cairo_stroke(cr);
        }
        return true;
    }
    // Bottle caps and ornaments: a round piece with a pattern of its own.
    const bool bCap = Has(n, "Bottlecaps");
    Circle(cr, cx, cy, r, Mix({0.85, 0.2, 0.2}, {0.2, 0.4, 0.85}, Unit(seed)));
    // Caps get twelve small discs on the rim, one every 30 degrees, as the crimped edge. For
    // ornaments the bound is 0 and the loop does not run.
    for (int k = 0; k < (bCap ? 12 : 0); ++k)
        Circle(cr, cx + std::cos(k * M_PI / 6) * r, cy + std::sin(k * M_PI / 6) * r, r * 0.12, {0.75, 0.75, 0.78});
    // The remainder, 0 to 5, is added to Star, so 0 gives a star, 2 a gift and 5 a paw. The box of
    // side 1.2 r is centred on the disc, which keeps the symbol inside the rim.
    DrawSymbol(cr, (Symbol)(Hash(seed) % 6 + (int)Symbol::Star), {1, 0.9, 0.5}, cx - r * 0.6, cy - r * 0.6, r * 1.2, 0);
    if (!bCap)
        Bar(cr, cx - r * 0.2, cy - r * 1.2, r * 0.4, r * 0.3, {0.85, 0.75, 0.4});
    return true;
}

// Paints a button in one of three shapes: a round arrow, a round close button, or a rounded bar
// with a gloss. The first two return early, so the bar is what any other name gets.
bool PaintButton(cairo_t* cr, const Cell& c)
{
    // Three frames: normal, hover, pressed; the colour from the name.
    Rgb col = {0.3, 0.6, 0.9};
    // The colour tests run one after another and the last match wins: a name with both "orange"
    // and "green" ends up green. The close button ignores the result and is always based on red.
    NamedColour(c.name, col);
    if (Has(c.name, "Org") || Has(c.name, "orange"))
        col = {0.95, 0.55, 0.15};
    if (Has(c.name, "purple"))
        col = {0.55, 0.3, 0.75};
    if (Has(c.name, "greenlong") || Has(c.name, "green"))
        col = {0.3, 0.7, 0.3};
    // Only sheets with three columns change brightness: 1.15 for the second frame and 0.8 for the
    // third. Other sheets keep the plain colour in all their frames.
    const double lift = c.columns == 3 ? (c.column == 1 ? 1.15 : c.column == 2 ? 0.8 : 1.0) : 1.0;
    const double w = c.w, h = c.h, r = std::min(w, h) * 0.35;
    if (Has(c.name, "fbtn") || Has(c.name, "VD_btn")) {
        // A round arrow button, pointing its way.
        const double dir = Has(c.name, "left") ? -1 : 1;
        Circle(cr, w / 2, h / 2, std::min(w, h) * 0.45, Shade(col, lift));
        // Multiplying by dir mirrors the arrow. In a cell 100 wide, the right arrow has its tip at
        // 72 and its base at 38, and the left arrow has them at 28 and 62.
        cairo_move_to(cr, w / 2 + dir * w * 0.22, h / 2);
        cairo_line_to(cr, w / 2 - dir * w * 0.12, h * 0.28);
        cairo_line_to(cr, w / 2 - dir * w * 0.12, h * 0.72);
        cairo_close_path(cr);
        SetColour(cr, {1, 1, 1});
        cairo_fill(cr);
        return true;
    }
    if (Has(c.name, "closewindow")) {
        Circle(cr, w / 2, h / 2, std::min(w, h) * 0.45, Shade({0.85, 0.2, 0.2}, lift));
        cairo_set_line_width(cr, std::min(w, h) * 0.12);
        cairo_move_to(cr, w * 0.32, h * 0.32);
        cairo_line_to(cr, w * 0.68, h * 0.68);
        cairo_move_to(cr, w * 0.68, h * 0.32);
        cairo_line_to(cr, w * 0.32, h * 0.68);
        SetColour(cr, {1, 1, 1});
        cairo_stroke(cr);
        return true;
    }
    // The pressed frame sits half a pixel lower. The height of h - 2.5 leaves room for that, since
    // 1.5 + h - 2.5 still ends at h - 1.
    RoundRect(cr, 1, 1 + (c.column == 2 ? 0.5 : 0), w - 2, h - 2.5, r);
    FillVertical(cr, 1, h - 1, Shade(col, 1.25 * lift), Shade(col, 0.75 * lift));
    // A quarter-opaque white strip over the upper 45% gives the gloss. It must follow the main
    // fill, which would cover it.
    RoundRect(cr, 2, 2, w - 4, (h - 4) * 0.45, r * 0.8);
    SetColour(cr, {1, 1, 1}, 0.25);
    cairo_fill(cr);
    return true;
}

// Picks the control by words in the name, in a fixed order: arrows, then the marks and boxes, then
// handles, then fades and bars. A name that fits several groups is drawn as the earliest, and a
// name that fits none becomes a rounded groove.
bool PaintControl(cairo_t* cr, const Cell& c)
{
    const std::string& n = c.name;
    const double w = c.w, h = c.h, s = std::min(w, h);
    if (Has(n, "arrow")) {
        const bool bGlow = Has(n, "glow");
        // The pair is the direction the arrow points in. "up" gives (0, -1), "left" gives (-1, 0),
        // and a name without any direction word points down.
        const double dx = Has(n, "left") ? -1 : Has(n, "right") ? 1 : 0, dy = Has(n, "down") ? 1 : dx == 0 ? (Has(n, "up") ? -1 : 1) : 0;
        if (bGlow)
            Glow(cr, w / 2, h / 2, s * 0.5, {1, 0.95, 0.5}, 0.8);
        // The tip lies 0.35 s along the direction, and the base corners lie 0.25 s behind the
        // centre and 0.3 s to either side. For a right arrow in a 20 by 20 cell that is a tip at
        // (17, 10) and corners at (5, 16) and (5, 4).
        cairo_move_to(cr, w / 2 + dx * s * 0.35, h / 2 + dy * s * 0.35);
        cairo_line_to(cr, w / 2 - dx * s * 0.25 + dy * s * 0.3, h / 2 - dy * s * 0.25 + dx * s * 0.3);
        cairo_line_to(cr, w / 2 - dx * s * 0.25 - dy * s * 0.3, h / 2 - dy * s * 0.25 - dx * s * 0.3);
        cairo_close_path(cr);
        SetColour(cr, bGlow ? Rgb{1, 0.8, 0.2} : Rgb{0.35, 0.55, 0.85});
        cairo_fill(cr);
        return true;
    }
    if (Has(n, "radio") || Has(n, "Checkbox") || Has(n, "focus") || Has(n, "locked") || Has(n, "tool_selector")) {
        if (Has(n, "locked")) {
            DrawSymbol(cr, Symbol::Lock, {0.7, 0.7, 0.75}, (w - s) / 2, (h - s) / 2, s, 0);
            // The shine over the lock widens with each frame: its radius is 0.15 s in column 0 and
            // 0.4 s in column 4. Dividing by 8.0 keeps the fraction, which integer division would
            // lose.
            Glow(cr, w / 2, h / 2, s * 0.5 * (0.3 + c.column / 8.0), {1, 1, 1}, 0.4);
            return true;
        }
        if (Has(n, "focus") || Has(n, "tool_selector")) {
            cairo_set_line_width(cr, s * 0.08);
            Ellipse(cr, w / 2, h / 2, w * 0.42, h * 0.42);
            SetColour(cr, {1, 0.9, 0.3}, c.column ? 0.6 : 0.95);
            cairo_stroke(cr);
            return true;
        }
        const bool bBox = Has(n, "Checkbox");
        if (bBox)
            RoundRect(cr, s * 0.1, s * 0.1, w - s * 0.2, h - s * 0.2, s * 0.15);
        else
            Ellipse(cr, w / 2, h / 2, s * 0.42, s * 0.42);
        SetColour(cr, {0.97, 0.97, 0.97});
        // Preserving the path lets the stroke below outline the same box or circle; a plain fill
        // would empty it and the border would vanish.
        cairo_fill_preserve(cr);
        cairo_set_line_width(cr, s * 0.08);
        SetColour(cr, {0.4, 0.45, 0.55});
        cairo_stroke(cr);
        if (Has(n, "selected"))
            Circle(cr, w / 2, h / 2, s * 0.22, {0.25, 0.5, 0.85});
        // The tick appears in the second column only, so the first column of a check box sheet is
        // the empty state.
        if (bBox && c.column == 1)
            DrawSymbol(cr, Symbol::Check, {0.2, 0.65, 0.25}, (w - s) / 2, (h - s) / 2, s, 0);
        return true;
    }
    if (Has(n, "handle") || Has(n, "knob")) {
        RoundRect(cr, 1, 1, w - 2, h - 2, std::min(w, h) * 0.4);
        FillVertical(cr, 0, h, {0.95, 0.95, 0.97}, {0.65, 0.68, 0.75});
        return true;
    }
    // Bars, tracks, sliders and fades: a rounded groove or a colour ramp.
    Rgb col = {0.55, 0.6, 0.7};
    NamedColour(n, col);
    if (Has(n, "fade")) {
        cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, w, 0);
        // The black is densest on the left for names with "01" and on the right for the others,
        // running from 0.8 opacity to nothing across the width.
        cairo_pattern_add_color_stop_rgba(p, 0, 0, 0, 0, Has(n, "01") ? 0.8 : 0);
        cairo_pattern_add_color_stop_rgba(p, 1, 0, 0, 0, Has(n, "01") ? 0 : 0.8);
        cairo_set_source(cr, p);
        cairo_paint(cr);
        // The context holds its own reference to the pattern while it is the source, so this gives
        // up only the one made here. Leaving it out would leak a pattern for every fade.
        cairo_pattern_destroy(p);
        return true;
    }
    if (Has(n, "LoadColor") || Has(n, "progressbar") || Has(n, "Status") || Has(n, "line")) {
        if (Has(n, "LoadColor"))
            col = {0.3, 0.75, 0.35};
        cairo_rectangle(cr, 0, 0, w, h);
        FillVertical(cr, 0, h, Shade(col, 1.3), Shade(col, 0.8));
        return true;
    }
    RoundRect(cr, 0.5, 0.5, w - 1, h - 1, std::min(w, h) * 0.45);
    // The groove goes from dark at the top to light at the bottom, the reverse of the bars above,
    // which makes it look sunken.
    FillVertical(cr, 0, h, Shade(col, 0.6), Shade(col, 1.1));
    return true;
}

// Panels: dialog tile grids (corners, edges and middle of a frame), boxes,
// trays and cards.
bool PaintPanel(cairo_t* cr, const Cell& c)
{
    const std::string& n = c.name;
    const double w = c.w, h = c.h;
    Rgb col = Has(n, "Orange") ? Rgb{0.98, 0.72, 0.35} : Has(n, "email") ? Rgb{0.85, 0.9, 0.97} : Rgb{0.93, 0.9, 0.82};
    // Runs after the choice above, so a finished panel is green even when its name also asks for
    // orange or the mail colour.
    if (Has(n, "complete"))
        col = {0.75, 0.9, 0.7};
    if (Has(n, "TileGrid") || Has(n, "grid")) {
        // A 3 x 3 frame: the cell's place in it says which edges it has.
        const int gx = c.column % 3, gy = c.column / 3;
        cairo_rectangle(cr, 0, 0, w, h);
        SetColour(cr, col);
        cairo_fill(cr);
        const double e = std::min(w, h) * 0.3;
        SetColour(cr, Shade(col, 0.6));
        // The edges gather in one path and are filled together. At a corner the two rectangles
        // overlap, and cairo's default winding rule keeps the shared square solid.
        if (gx == 0)
            cairo_rectangle(cr, 0, 0, e, h);
        if (gx == 2)
            cairo_rectangle(cr, w - e, 0, e, h);
        if (gy == 0)
            cairo_rectangle(cr, 0, 0, w, e);
        if (gy == 2)
            cairo_rectangle(cr, 0, h - e, w, e);
        cairo_fill(cr);
        return true;
    }
    const double r = std::min(w, h) * 0.12;
    RoundRect(cr, 0.5, 0.5, w - 1, h - 1, r);
    // Panels named as shadows are filled at 0.4 opacity instead of 0.96, so what lies behind them
    // shows through.
    FillVertical(cr, 0, h, Shade(col, 1.05), Shade(col, 0.88), Has(n, "Shadow") ? 0.4 : 0.96);
    // The outline is 3% of the shorter side but at least 0.8, a floor that takes effect for panels
    // less than about 27 pixels across.
    cairo_set_line_width(cr, std::max(0.8, std::min(w, h) * 0.03));
    RoundRect(cr, 1, 1, w - 2, h - 2, r);
    SetColour(cr, Shade(col, 0.55));
    cairo_stroke(cr);
    if (Has(n, "VideoAd")) {
        cairo_move_to(cr, w * 0.42, h * 0.3);
        cairo_line_to(cr, w * 0.62, h * 0.5);
        cairo_line_to(cr, w * 0.42, h * 0.7);
        cairo_close_path(cr);
        SetColour(cr, {0.9, 0.3, 0.3});
        cairo_fill(cr);
    }
    return true;
}

// Backgrounds: skies, hills and a house for the title and loading screens,
// rooms and gardens for the scenes, warm scenes for the life events.
bool PaintBackground(cairo_t* cr, const Cell& c)
{
    const std::string& n = c.name;
    const double w = c.w, h = c.h;
    // The clouds and the phase of the hills come from this seed, so a background keeps its layout
    // each time it is painted, while other rows and frames get one of their own.
    const uint32_t seed = Hash((uint32_t)c.row->id, (uint32_t)c.index);
    Rgb top = {0.45, 0.7, 0.95}, bottom = {0.85, 0.93, 1};
    // The tests are independent and the last match sets both colours, so a logo beats every theme
    // above it. The comma keeps the two assignments under one condition.
    if (Has(n, "dating"))
        top = {0.9, 0.5, 0.65}, bottom = {1, 0.85, 0.9};
    if (Has(n, "familytree"))
        top = {0.55, 0.75, 0.5}, bottom = {0.9, 0.95, 0.8};
    if (Has(n, "awards"))
        top = {0.35, 0.25, 0.55}, bottom = {0.7, 0.55, 0.85};
    if (Has(n, "death"))
        top = {0.35, 0.4, 0.5}, bottom = {0.7, 0.72, 0.78};
    if (Has(n, "collection"))
        top = {0.55, 0.45, 0.3}, bottom = {0.85, 0.75, 0.55};
    if (Has(n, "logo") || Has(n, "Logo"))
        top = {0.95, 0.6, 0.2}, bottom = {0.98, 0.85, 0.4};
    cairo_rectangle(cr, 0, 0, w, h);
    FillVertical(cr, 0, h, top, bottom);
    // Logos and the main background stop after three translucent discs, at a quarter, half and
    // three quarters of the width, and get no landscape or symbols.
    if (Has(n, "logo") || Has(n, "Logo") || Has(n, "main_BG")) {
        for (int k = 0; k < 3; ++k)
            Circle(cr, w * (0.25 + 0.25 * k), h / 2, std::min(w, h) * 0.3, Mix(top, {1, 1, 1}, 0.3 + 0.2 * k), 0.7);
        return true;
    }
    // Clouds, a line of hills and, where the scene is a home, a house.
    for (int k = 0; k < 5; ++k)
        Glow(cr, w * Unit(seed, k), h * 0.25 * Unit(seed, k, 1), w * 0.1, {1, 1, 1}, 0.6);
    // The outline starts at the left edge, follows nine points to the right edge and closes along
    // the bottom corners. The sine keeps the crests between 0.54 and 0.70 of the height, so the
    // ground always fills the lower part.
    cairo_move_to(cr, 0, h * 0.7);
    for (int k = 0; k <= 8; ++k)
        cairo_line_to(cr, w * k / 8, h * (0.62 + 0.08 * std::sin(k * 1.3 + Unit(seed))));
    cairo_line_to(cr, w, h);
    cairo_line_to(cr, 0, h);
    cairo_close_path(cr);
    FillVertical(cr, h * 0.55, h, {0.45, 0.72, 0.35}, {0.25, 0.5, 0.2});
    if (Has(n, "House") || Has(n, "loading") || Has(n, "boxshot") || Has(n, "adopt") || Has(n, "birth") || Has(n, "wedding") ||
        Has(n, "help") || Has(n, "VD_BG")) {
        const double s = std::min(w, h) * 0.4;
        // The box starts 0.75 s above 0.62 h, which puts the house's base slightly below the
        // hills' middle line. In an 800 by 600 picture s is 240, the box starts at (280, 192) and
        // the base lies near y = 394. It must come after the hills, or they would cover it.
        DrawSymbol(cr, Symbol::House, {0.8, 0.35, 0.25}, w * 0.5 - s / 2, h * 0.62 - s * 0.75, s, 0);
    }
    // Weddings, births and adoptions get this heart as well as the house above, while dating
    // scenes get the heart without the house unless another word in the name calls for one.
    if (Has(n, "wedding") || Has(n, "birth") || Has(n, "adopt") || Has(n, "dating"))
        DrawSymbol(cr, Symbol::Heart, {0.9, 0.3, 0.4}, w * 0.7, h * 0.1, std::min(w, h) * 0.25, 0);
    // A single test covers both events because they share place, size and colour; if a name holds
    // both words, "college" decides and the cap is drawn.
    if (Has(n, "college") || Has(n, "promotion"))
        DrawSymbol(cr, Has(n, "college") ? Symbol::Cap : Symbol::Briefcase, {0.3, 0.3, 0.45}, w * 0.4, h * 0.2,
                   std::min(w, h) * 0.3, 0);
    if (Has(n, "awards"))
        DrawSymbol(cr, Symbol::Trophy, {0.95, 0.75, 0.2}, w * 0.4, h * 0.2, std::min(w, h) * 0.3, 0);
    return true;
}

} // namespace art
