// Furniture: every piece drawn as what its name says, by category, in the
// colour its name gives, in each view of its strip, standing on a contact
// shadow. A strip of two frames shows the piece turned to the right and to
// the left; a strip of four adds the piece turned a quarter, in both
// directions. Worn pieces are faded and stained, trashed ones torn as well.
// The footprint and the hit mask are both read from these pixels, so the
// drawn area is the area the piece takes.
#include "art/ArtPainters.h"

#include <algorithm>
#include <cmath>

namespace art {

namespace {

// The look of one view of a piece.
struct View {
    double W, H;  // the cell
    // Multiplies c_dDepthX wherever a depth offset is worked out, so this one sign mirrors the
    // slant of the boxes. Nothing else needs a separate left-hand drawing.
    int side;     // +1 turned right, -1 left
    // Read only by Footprint. Shapes that place themselves from W and H alone, such as Beanbag or
    // Lamp, look the same turned or not.
    bool bTurned; // a quarter turn: width and depth swapped, seen from its side
    Rgb colour;
    // PaintFurniture sets 0, 0.3, 0.55 or 1. Wear compares it with 0.7, so only the last of these
    // gets tears.
    double wear; // 0 new, 0.5 worn, 1 trashed
    // Comes from the row's id alone, so spots, leaves and book colours fall the same way in each
    // column of a row and on each run.
    uint32_t seed;
    std::string name;
};

using Shape = void (*)(cairo_t*, const View&);

// A box of the given share of the cell, centred, its front at 84 % down.
Box Footprint(const View& v, double fw, double fd, double fh)
{
    // Width and depth are both shares of the cell's width, which is what makes them exchangeable
    // for a quarter turn. In a cell 40 wide, shares 0.6 and 0.5 give 24 by 20, and 20 by 24 when
    // turned.
    double w = v.W * fw, d = v.W * fd;
    if (v.bTurned)
        std::swap(w, d);
    // The back edge is slid sideways by this much, so the slanted outline is centred and not just
    // the front. With W 40, w 20 and a shift of 4, x is 8 and the back corner ends at 32, leaving
    // 8 free at both ends. Turned left the shift is -4, x becomes 12 and the back corner again
    // starts at 8.
    const double shift = v.side * c_dDepthX * d;
    // A box's y is its lower front edge and its height counts upwards from there. To stack a box
    // on another, subtract the lower one's h from y, as the shapes below do.
    return Box{(v.W - w - shift) / 2, v.H * 0.84, w, d, v.H * fh, v.side};
}

// A smaller box within the top of another: a pool's water, a sandbox's sand,
// a table's felt: margin off each end, a share of the depth, a little lower.
Box Inner(const Box& b, double margin, double depthShare, double drop)
{
    // The copy keeps height and side, so TopPath on the result still follows the slant of the
    // outer box. The margin is in drawing units and not a share: 1.5 off each end turns a width of
    // 24 into 21, so it must stay below half the width.
    Box in = b;
    in.x += margin;
    in.w -= 2 * margin;
    in.d *= depthShare;
    in.y -= drop;
    return in;
}

// Takes the box that stands on the floor, and has to be called before the piece is drawn, because
// later shapes paint over its middle and leave only the rim showing.
void Shadow(cairo_t* cr, const Box& b)
{
    // The centre of the slanted ground area: half the width plus half the sideways slide, and half
    // the depth up the picture.
    const double cx = b.x + b.w / 2 + b.side * c_dDepthX * b.d / 2, cy = b.y - c_dDepthY * b.d / 2;
    // The fixed amounts added to the radii keep a rim visible even around a very small footprint.
    ContactShadow(cr, cx, cy + 0.6, b.w / 2 + b.d * 0.2 + 0.8, b.d * 0.35 + 1.2);
}

// Stains and, for a trashed piece, tears over what was drawn last.
void Wear(cairo_t* cr, const View& v, const Box& b)
{
    // Callers come here last, so that the marks lie on the finished piece. The box they pass
    // decides where the marks fall: a bed passes its duvet, a table its slab. Some shapes never
    // call this and show their wear by the faded colour alone.
    if (v.wear <= 0)
        return;
    // Wear of 0.3 and 0.55 gives three spots, wear of 1 gives six.
    const int spots = v.wear > 0.7 ? 6 : 3;
    for (int i = 0; i < spots; ++i) {
        // The number after i differs for each quantity, so that place and size do not follow one
        // another. The two terms subtracted from y spread the spots up the front and on over part
        // of the top.
        const double x = b.x + b.w * Unit(v.seed, i, 1), y = b.y - b.h * Unit(v.seed, i, 2) - b.d * 0.4 * Unit(v.seed, i, 3);
        Ellipse(cr, x, y, 1.2 + 1.6 * Unit(v.seed, i, 4), 0.8 + Unit(v.seed, i, 5));
        // More wear makes the stain denser: 0.35 + 0.25 * 0.3 is 0.425 for a lightly worn piece,
        // and 0.6 for a trashed one.
        SetColour(cr, {0.32, 0.26, 0.16}, 0.35 + 0.25 * v.wear);
        cairo_fill(cr);
    }
    if (v.wear > 0.7) {
        cairo_set_line_width(cr, 0.7);
        for (int i = 0; i < 3; ++i) {
            // Starting between 20 and 80 % of the width keeps the zigzag, two units wide, away
            // from the ends of all but very narrow boxes.
            const double x = b.x + b.w * (0.2 + 0.6 * Unit(v.seed, i, 7)), y = b.y - b.h * 0.7;
            cairo_move_to(cr, x, y);
            cairo_line_to(cr, x + 2, y + 1.5);
            cairo_line_to(cr, x + 0.5, y + 3);
            SetColour(cr, {0.95, 0.92, 0.85}, 0.9);
            cairo_stroke(cr);
        }
    }
}

// The legs reach from the floor line of the box up by len, one at each corner of its slanted
// ground area. A table draws them before its slab, which then hides their upper ends. A couch
// draws them after the seat, so that short feet show over its lower edge.
void Legs(cairo_t* cr, const Box& b, double len, Rgb c)
{
    const double dx = b.side * c_dDepthX * b.d, dy = -c_dDepthY * b.d;
    // The right-hand legs start 1.6 in from the end and are 0.9 wide, so they end 0.7 inside the
    // box, close to the 0.8 left free at the other end.
    const double xs[4] = {b.x + 0.8, b.x + b.w - 1.6, b.x + dx + 0.8, b.x + b.w + dx - 1.6};
    const double ys[4] = {b.y, b.y, b.y + dy, b.y + dy};
    SetColour(cr, c);
    for (int i = 0; i < 4; ++i) {
        cairo_rectangle(cr, xs[i], ys[i] - len, 0.9, len);
        cairo_fill(cr);
    }
}

// Built from back to front and from the floor up, since each part simply paints over the one
// before: shadow, headboard, frame, mattress, duvet, pattern, pillow, wear.
void Bed(cairo_t* cr, const View& v)
{
    const bool bSingle = Has(v.name, "Single") || Has(v.name, "Kids") || Has(v.name, "Car") || Has(v.name, "Boat");
    Box frame = Footprint(v, bSingle ? 0.42 : 0.6, 0.5, 0.12);
    Shadow(cr, frame);
    const Rgb wood = Has(v.name, "White") ? Rgb{0.92, 0.9, 0.86} : Has(v.name, "Gothic") ? Rgb{0.2, 0.18, 0.2}
                                                                                        : Rgb{0.52, 0.47, 0.43};
    // The headboard rises at the back.
    Box head = frame;
    // Moves the headboard along the slanted depth axis, sideways and upwards together. Changing
    // only one of the two would take it off the line of the frame.
    head.x += v.side * c_dDepthX * frame.d * 0.95;
    head.y += -c_dDepthY * frame.d * 0.95;
    head.d = frame.d * 0.08;
    // It has to rise above the bedding in front of it: frame and mattress together take 0.12 +
    // 0.07 = 0.19 of the cell's height, the headboard 0.24 or more.
    head.h = v.H * (Has(v.name, "Heart") ? 0.3 : 0.24);
    DrawBox(cr, head, Has(v.name, "Heart") ? Rgb{0.85, 0.2, 0.35} : wood);
    DrawBox(cr, frame, wood);
    Box mattress = frame;
    // The mattress starts where the frame ends, one frame height above the floor line.
    mattress.y -= frame.h;
    mattress.h = v.H * 0.07;
    DrawBox(cr, mattress, {0.96, 0.96, 0.94});
    // The duvet covers the front two thirds, the pillow lies at the head.
    Box duvet = mattress;
    duvet.y -= mattress.h * 0.3;
    duvet.h = mattress.h * 0.5;
    // The duvet reaches over three quarters of the depth from the front. The pillow below is
    // centred at 0.82 of the depth, so keep this share smaller than that or the two lie on the
    // same spot.
    duvet.d = mattress.d * 0.75;
    DrawBox(cr, duvet, v.colour);
    if (Has(v.name, "Striped") || Has(v.name, "Checkered") || Has(v.name, "Flowery")) {
        // The clip confines the pattern to the duvet's top. Without the restore after the loop,
        // the pillow and the wear marks would be cut off at the same outline.
        cairo_save(cr);
        TopPath(cr, duvet);
        cairo_clip(cr);
        SetColour(cr, Shade(v.colour, 1.45), 0.8);
        // Bars are a sixteenth of the width at steps of an eighth, so bar and gap are equal: on a
        // duvet 16 wide, 1 on and 1 off. Checkered names take the same bars as striped ones,
        // flowery names take eight scattered dots.
        for (int i = 0; i < 8; ++i) {
            if (Has(v.name, "Flowery"))
                Ellipse(cr, duvet.x + duvet.w * Unit(v.seed, i), duvet.y - duvet.h - duvet.d * 0.5 * Unit(v.seed, i, 9), 1, 1);
            else
                cairo_rectangle(cr, duvet.x + i * duvet.w / 8, duvet.y - duvet.h - duvet.d, duvet.w / 16, duvet.d);
            cairo_fill(cr);
        }
        cairo_restore(cr);
    }
    const double dx = v.side * c_dDepthX, dy = -c_dDepthY;
    // Starts from the middle of the mattress's front top edge and follows the depth axis back to
    // 82 %.
    const double px = mattress.x + mattress.w * 0.5 + dx * mattress.d * 0.82, py = mattress.y - mattress.h + dy * mattress.d * 0.82;
    Ellipse(cr, px, py - 1, mattress.w * 0.32, 1.6);
    SetColour(cr, {1, 1, 1});
    cairo_fill(cr);
    Wear(cr, v, duvet);
}

// The backrest is drawn before the seat and the arms after the cushion, so that nearer parts cover
// farther ones. The same code serves the turned views, where Footprint makes the seat narrow and
// deep.
void Couch(cairo_t* cr, const View& v)
{
    const bool bChaise = Has(v.name, "Chaise");
    Box seat = Footprint(v, bChaise ? 0.42 : 0.62, 0.32, 0.14);
    Shadow(cr, seat);
    const Rgb c = v.colour;
    Box back = seat;
    // Placed at 72 % of the depth and 28 % deep, the backrest ends exactly at the seat's rear
    // edge. If one share changes, the other has to follow. It stands on the floor line like the
    // seat, so its 0.38 of the cell's height includes the part hidden behind the seat.
    back.x += v.side * c_dDepthX * seat.d * 0.72;
    back.y -= c_dDepthY * seat.d * 0.72;
    back.d = seat.d * 0.28;
    back.h = v.H * 0.38;
    DrawBox(cr, back, Shade(c, 0.72));
    DrawBox(cr, seat, c);
    // Cushions on the seat, arms at the ends.
    Box cushion = seat;
    cushion.y -= seat.h;
    cushion.h = v.H * 0.04;
    // At 70 % of the depth the cushion stops just short of the backrest, which begins at 72 %.
    cushion.d = seat.d * 0.7;
    DrawBox(cr, cushion, Shade(c, 1.1));
    // The seams between the seat cushions.
    const int seats = bChaise ? 1 : seat.w > v.W * 0.5 ? 3 : 2;
    cairo_set_line_width(cr, 0.6);
    // A couch seen from the front has a seat 0.62 of the cell wide, so it gets three cushions with
    // seams at one and two thirds. Turned, the width is 0.32, below the limit of 0.5, and one seam
    // in the middle remains. A chaise has one cushion, the loop does not run and the stroke below
    // finds an empty path.
    for (int k = 1; k < seats; ++k) {
        const double x = cushion.x + cushion.w * k / seats;
        cairo_move_to(cr, x, cushion.y);
        cairo_line_to(cr, x, cushion.y - cushion.h);
        // Each seam climbs the cushion's front and then runs back over its top, using the same
        // slant as the box.
        cairo_line_to(cr, x + v.side * c_dDepthX * cushion.d, cushion.y - cushion.h - c_dDepthY * cushion.d);
    }
    SetColour(cr, Shade(c, 0.6), 0.8);
    cairo_stroke(cr);
    // A chaise gets only the first arm, at the left end of the box in every view.
    for (int end = 0; end < (bChaise ? 1 : 2); ++end) {
        Box arm = seat;
        arm.w = seat.w * 0.12;
        // The second arm is set back by its own width, so both ends stay flush with the seat and
        // the outline does not grow.
        arm.x = end == 0 ? seat.x : seat.x + seat.w - arm.w;
        arm.h = v.H * 0.21;
        DrawBox(cr, arm, Shade(c, 0.95));
    }
    if (Has(v.name, "Flowers") || Has(v.name, "Stripes")) {
        SetColour(cr, {1, 0.95, 0.8}, 0.85);
        // The pattern lies on the seat's front face only, in six equal steps of its width.
        for (int i = 0; i < 6; ++i) {
            if (Has(v.name, "Flowers"))
                Ellipse(cr, seat.x + seat.w * (i + 0.5) / 6, seat.y - seat.h * 0.5, 0.9, 0.9);
            else
                cairo_rectangle(cr, seat.x + seat.w * i / 6, seat.y - seat.h, seat.w / 14, seat.h);
            cairo_fill(cr);
        }
    }
    Legs(cr, seat, 1.2, {0.25, 0.18, 0.12});
    Wear(cr, v, seat);
}

// A round piece looks alike from all sides, so it is placed straight from the cell's size and not
// through Footprint. Only the dent on top moves with the side.
void Beanbag(cairo_t* cr, const View& v)
{
    const double cx = v.W / 2, cy = v.H * 0.72;
    ContactShadow(cr, cx, cy + 4, v.W * 0.3, v.H * 0.1);
    Ellipse(cr, cx, cy, v.W * 0.26, v.H * 0.17);
    // The gradient runs from the top of the ellipse to its bottom, so the full range from light to
    // dark shows on the bag.
    FillVertical(cr, cy - v.H * 0.17, cy + v.H * 0.17, Shade(v.colour, 1.2), Shade(v.colour, 0.7));
    Ellipse(cr, cx + v.side * v.W * 0.05, cy - v.H * 0.06, v.W * 0.14, v.H * 0.07);
    SetColour(cr, Shade(v.colour, 0.8));
    cairo_fill(cr);
}

void Table(cairo_t* cr, const View& v)
{
    const bool bRound = Has(v.name, "Round");
    const bool bBig = Has(v.name, "Pool") || Has(v.name, "Foosball") || Has(v.name, "Picnic") || Has(v.name, "Train") ||
                      Has(v.name, "Patio") || Has(v.name, "Dining");
    // This box is the space the whole table takes. It is never drawn itself: it places the shadow,
    // the legs, the slab and the stools.
    Box top = Footprint(v, bBig ? 0.6 : 0.44, bBig ? 0.42 : 0.32, 0.26);
    Shadow(cr, top);
    const Rgb c = v.colour;
    Legs(cr, top, top.h * 0.85, Shade(c, 0.5));
    Box slab = top;
    slab.h = v.H * 0.05;
    // Puts the slab's underside at the top of the legs, so the 0.85 has to match the one given to
    // Legs. In a cell 40 high the box is 10.4, the legs 8.84 and the slab 2 thick, which puts the
    // table's surface 10.84 above the floor.
    slab.y -= top.h * 0.85;
    if (bRound) {
        const double cx = slab.x + slab.w / 2 + v.side * c_dDepthX * slab.d / 2, cy = slab.y - c_dDepthY * slab.d / 2;
        // Two equal ellipses one slab thickness apart: of the lower, darker one only the front rim
        // stays visible and reads as the edge of the round top.
        Ellipse(cr, cx, cy + slab.h * 0.5, slab.w * 0.55, slab.d * 0.4);
        SetColour(cr, Shade(c, 0.7));
        cairo_fill(cr);
        Ellipse(cr, cx, cy - slab.h * 0.5, slab.w * 0.55, slab.d * 0.4);
        SetColour(cr, Shade(c, 1.1));
        cairo_fill(cr);
    } else {
        DrawBox(cr, slab, c);
    }
    if (Has(v.name, "Pool") || Has(v.name, "Foosball")) {
        cairo_save(cr);
        // Uses the slab as its base, so the felt follows the table's slant. The margin keeps a
        // wooden border at both ends.
        TopPath(cr, Inner(slab, 1.5, 0.8, 0));
        SetColour(cr, {0.1, 0.55, 0.25});
        cairo_fill(cr);
        cairo_restore(cr);
    }
    if (Has(v.name, "Stools") || Has(v.name, "Chairs") || Has(v.name, "Picnic")) {
        for (int i = 0; i < 2; ++i) {
            Box stool = Footprint(v, 0.1, 0.1, 0.14);
            // The stools share the table's floor line and only their x is replaced. On both sides
            // 60 % of a stool sticks out past the table and 40 % stands in front of it.
            stool.x = i == 0 ? top.x - stool.w * 0.6 : top.x + top.w - stool.w * 0.4;
            DrawBox(cr, stool, Shade(c, 0.85));
        }
    }
    Wear(cr, v, slab);
}

// One box with rows on its front: books when the name holds "Book", otherwise drawers with a knob.
// A low name wins over a book name for the size, so a small bookcase is low, has two rows and
// still shows books.
void Cabinet(cairo_t* cr, const View& v)
{
    const bool bLow = Has(v.name, "Night") || Has(v.name, "Small") || Has(v.name, "Lower") || Has(v.name, "SmStd");
    const bool bTall = Has(v.name, "Book") && !bLow;
    const double fh = bTall && !bLow ? 0.5 : bLow ? 0.2 : 0.3;
    Box b = Footprint(v, bLow ? 0.3 : 0.5, 0.2, fh);
    Shadow(cr, b);
    DrawBox(cr, b, v.colour);
    const int shelves = bTall ? 4 : 2;
    for (int i = 0; i < shelves; ++i) {
        // Each row starts a fifth of a step down and fills 0.7 of it. With a height of 20 and four
        // shelves the step is 5, the first row begins 1 below the top and is 3.5 high, and 0.5 is
        // left before the next step.
        const double y = b.y - b.h + (i + 0.2) * b.h / shelves, hh = b.h / shelves * 0.7;
        if (Has(v.name, "Book")) {
            for (int k = 0; k < 7; ++k) {
                const Rgb books[4] = {{0.7, 0.15, 0.15}, {0.15, 0.35, 0.7}, {0.85, 0.7, 0.2}, {0.2, 0.5, 0.3}};
                // The colour is picked by a hash of the seed, shelf and place, so the books do not
                // change from one run or view to the next.
                SetColour(cr, books[Hash(v.seed, i, k) % 4]);
                // Steps of a seventh with books an eighth wide leave a gap between them. Odd books
                // are 15 % shorter and start lower by the same amount, so all of them stand on one
                // line: in a row 4 high, an odd book starts 0.6 down and is 3.4 high.
                cairo_rectangle(cr, b.x + 1 + k * (b.w - 2) / 7, y + hh * 0.15 * (k % 2), (b.w - 2) / 8, hh * (1 - 0.15 * (k % 2)));
                cairo_fill(cr);
            }
        } else {
            RoundRect(cr, b.x + 1, y, b.w - 2, hh, 0.6);
            SetColour(cr, Shade(v.colour, 0.8));
            cairo_fill(cr);
            Ellipse(cr, b.x + b.w / 2, y + hh / 2, 0.6, 0.6);
            SetColour(cr, {0.85, 0.75, 0.4});
            cairo_fill(cr);
        }
    }
    Wear(cr, v, b);
}

// Lies flat, so it has no contact shadow, and it does not call Wear either: a worn rug differs
// only by its faded colour.
void Rug(cairo_t* cr, const View& v)
{
    Box b = Footprint(v, 0.66, 0.5, 0.0);
    // A fixed thickness in place of a share of the cell keeps the rug close to the floor in a cell
    // of any height.
    b.h = 0.6;
    const bool bOval = Has(v.name, "Oval");
    cairo_save(cr);
    if (bOval) {
        const double cx = b.x + b.w / 2 + v.side * c_dDepthX * b.d / 2, cy = b.y - c_dDepthY * b.d / 2;
        Ellipse(cr, cx, cy, b.w * 0.6, b.d * 0.34);
    } else {
        TopPath(cr, b);
    }
    // Keeps the outline as the current path, so the fill below can use it, and also clips the
    // border and the pattern to the rug until the restore at the end.
    cairo_clip_preserve(cr);
    SetColour(cr, v.colour);
    cairo_fill(cr);
    // A border and a pattern in a lighter and a darker tone.
    const Rgb light = Shade(v.colour, 1.4), dark = Shade(v.colour, 0.6);
    cairo_set_line_width(cr, 1.4);
    Box inner = b;
    // Only the two ends are moved in. The front and back border lines lie on the rug's own edges,
    // where the clip cuts away the outer half of the stroke.
    inner.x += 2;
    inner.w -= 4;
    if (bOval) {
        const double cx = b.x + b.w / 2 + v.side * c_dDepthX * b.d / 2, cy = b.y - c_dDepthY * b.d / 2;
        Ellipse(cr, cx, cy, b.w * 0.48, b.d * 0.26);
    } else {
        TopPath(cr, inner);
    }
    SetColour(cr, light);
    cairo_stroke(cr);
    for (int i = 0; i < 5; ++i) {
        // Five marks on the middle line of the depth, from 0.2 to 0.2 + 0.15 * 4 = 0.8 of the
        // width, dark first and then alternating.
        const double cx = b.x + b.w * (0.2 + 0.15 * i) + v.side * c_dDepthX * b.d / 2, cy = b.y - c_dDepthY * b.d / 2;
        Ellipse(cr, cx, cy, 1.2, 0.8);
        SetColour(cr, i % 2 ? light : dark);
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

// Foot, pole and shade are centred on the cell and do not depend on the side or the turn. A colour
// in the name reaches only the foot and the pole, as the shade takes one of two fixed colours.
void Lamp(cairo_t* cr, const View& v)
{
    const bool bFloor = Has(v.name, "Floor") || Has(v.name, "Umbrella");
    const double cx = v.W / 2, base = v.H * 0.8, top = bFloor ? v.H * 0.2 : v.H * 0.5;
    ContactShadow(cr, cx, base + 1, v.W * 0.12, v.H * 0.04);
    SetColour(cr, Shade(v.colour, 0.7));
    Ellipse(cr, cx, base, v.W * 0.08, v.H * 0.025);
    cairo_fill(cr);
    // Needs no colour of its own: the source set for the foot stays in force across cairo_fill.
    cairo_rectangle(cr, cx - 0.5, top, 1, base - top);
    cairo_fill(cr);
    // Half the width of the shade's lower edge, the upper edge being 0.6 of it. In a cell 40 wide
    // an umbrella spans 32 and a lamp shade 9.6.
    const double sw = Has(v.name, "Umbrella") ? v.W * 0.4 : v.W * 0.12;
    cairo_move_to(cr, cx - sw * 0.6, top);
    cairo_line_to(cr, cx + sw * 0.6, top);
    cairo_line_to(cr, cx + sw, top + v.H * 0.08);
    cairo_line_to(cr, cx - sw, top + v.H * 0.08);
    cairo_close_path(cr);
    const Rgb shade = Has(v.name, "Umbrella") ? Rgb{0.85, 0.25, 0.2} : Rgb{0.98, 0.9, 0.6};
    FillVertical(cr, top, top + v.H * 0.08, Shade(shade, 1.1), Shade(shade, 0.85));
}

// A set standing on a low cabinet. All colours are fixed by the kind of device, so a colour in the
// name, or fading, does not show here.
void Screen(cairo_t* cr, const View& v)
{
    const bool bOld = Has(v.name, "Old") || Has(v.name, "Radio");
    Box stand = Footprint(v, 0.44, 0.2, 0.12);
    Shadow(cr, stand);
    DrawBox(cr, stand, {0.3, 0.22, 0.16});
    Box tv = stand;
    // A tenth off the left and 0.8 of the width leave the set centred on its stand.
    tv.x += stand.w * 0.1;
    tv.w *= 0.8;
    tv.y -= stand.h;
    // An old set or a radio is nearly as deep as the stand, anything else is a thin panel.
    tv.d = bOld ? stand.d * 0.8 : stand.d * 0.15;
    tv.h = v.H * (Has(v.name, "Radio") || Has(v.name, "Speakers") ? 0.14 : 0.28);
    DrawBox(cr, tv, Has(v.name, "Radio") ? Rgb{0.55, 0.35, 0.2} : Rgb{0.15, 0.15, 0.17});
    const double inset = tv.w * 0.1;
    // The vertical border is 0.8 of the horizontal one and is taken off twice, so the panel stays
    // centred: with a set 16 wide the borders are 1.6 and 1.28.
    cairo_rectangle(cr, tv.x + inset, tv.y - tv.h + inset * 0.8, tv.w - 2 * inset, tv.h - 2 * inset * 0.8);
    if (Has(v.name, "Radio") || Has(v.name, "Speakers")) {
        SetColour(cr, {0.25, 0.2, 0.15});
        cairo_fill(cr);
    } else {
        FillVertical(cr, tv.y - tv.h, tv.y, {0.25, 0.45, 0.7}, {0.1, 0.15, 0.3});
    }
}

// Washers, dryers, barbecues, fireplaces, arcade machines, clocks, pianos.
void Machine(cairo_t* cr, const View& v)
{
    // Wide pieces also get more depth, tall ones only more height. The fallback front at the end
    // of the chain serves pinball, slot machines and whatever else no branch names.
    const bool bTall = Has(v.name, "Clock") || Has(v.name, "Pachinko") || Has(v.name, "Slot");
    const bool bWide = Has(v.name, "Piano") || Has(v.name, "Fire") || Has(v.name, "Pinball") || Has(v.name, "Treadmill");
    Box b = Footprint(v, bWide ? 0.55 : 0.34, bWide ? 0.3 : 0.26, bTall ? 0.56 : 0.32);
    Shadow(cr, b);
    DrawBox(cr, b, v.colour);
    const double fx = b.x + b.w / 2, fy = b.y - b.h / 2;
    if (Has(v.name, "Washer") || Has(v.name, "Dryer")) {
        // Both radii come from the width, which keeps the door a circle whatever the height of the
        // box.
        Ellipse(cr, fx, fy, b.w * 0.3, b.w * 0.3);
        SetColour(cr, {0.4, 0.42, 0.45});
        cairo_fill(cr);
        Ellipse(cr, fx, fy, b.w * 0.22, b.w * 0.22);
        SetColour(cr, Has(v.name, "Washer") ? Rgb{0.45, 0.65, 0.85} : Rgb{0.2, 0.2, 0.22});
        cairo_fill(cr);
    } else if (Has(v.name, "Fire") || Has(v.name, "BBQ") || Has(v.name, "bbq")) {
        // The opening reaches from 0.7 down to 0.1 of the height, which leaves a sill below it.
        // The glow follows the dark fill because it has to lie on top.
        cairo_rectangle(cr, b.x + b.w * 0.25, b.y - b.h * 0.7, b.w * 0.5, b.h * 0.6);
        SetColour(cr, {0.12, 0.08, 0.06});
        cairo_fill(cr);
        Glow(cr, fx, b.y - b.h * 0.25, b.w * 0.25, {1, 0.55, 0.1}, 0.9);
    } else if (Has(v.name, "Piano")) {
        cairo_rectangle(cr, b.x + 1, b.y - b.h * 0.55, b.w - 2, b.h * 0.16);
        SetColour(cr, {0.97, 0.97, 0.95});
        cairo_fill(cr);
        for (int k = 0; k < 8; ++k) {
            // The dark keys start at the keyboard's upper edge and cover 0.1 of the box's height
            // out of its 0.16, so the lower part stays white.
            cairo_rectangle(cr, b.x + 2 + k * (b.w - 4) / 8, b.y - b.h * 0.55, 0.5, b.h * 0.1);
            SetColour(cr, {0.05, 0.05, 0.05});
            cairo_fill(cr);
        }
    } else if (Has(v.name, "Clock")) {
        // Wall clocks do not come here: "WallClock" stands before "Clock" in c_kinds and leads to
        // WallArt.
        Ellipse(cr, fx, b.y - b.h * 0.8, b.w * 0.3, b.w * 0.3);
        SetColour(cr, {0.96, 0.94, 0.86});
        cairo_fill(cr);
        cairo_rectangle(cr, fx - 0.4, b.y - b.h * 0.55, 0.8, b.h * 0.3);
        SetColour(cr, {0.85, 0.7, 0.25});
        cairo_fill(cr);
    } else {
        cairo_rectangle(cr, b.x + b.w * 0.15, b.y - b.h * 0.85, b.w * 0.7, b.h * 0.4);
        FillVertical(cr, b.y - b.h * 0.85, b.y - b.h * 0.45, {0.9, 0.5, 0.9}, {0.3, 0.2, 0.6});
    }
    Wear(cr, v, b);
}

// A pot with either a tree of three tiers or a fan of leaves. Trees return early, so the leaves
// are for the other plants.
void Plant(cairo_t* cr, const View& v)
{
    const double cx = v.W / 2, base = v.H * 0.82;
    const bool bTree = Has(v.name, "Tree");
    const bool bTall = bTree || Has(v.name, "Palm") || Has(v.name, "Tiered");
    ContactShadow(cr, cx, base + 1, v.W * 0.14, v.H * 0.05);
    // The pot, then the leaves from the back to the front.
    cairo_move_to(cr, cx - v.W * 0.09, base - v.H * 0.12);
    cairo_line_to(cr, cx + v.W * 0.09, base - v.H * 0.12);
    cairo_line_to(cr, cx + v.W * 0.065, base);
    cairo_line_to(cr, cx - v.W * 0.065, base);
    cairo_close_path(cr);
    SetColour(cr, bTree ? Rgb{0.75, 0.15, 0.15} : Rgb{0.72, 0.4, 0.25});
    cairo_fill(cr);
    const double top = bTall ? v.H * 0.18 : v.H * 0.42;
    if (bTree) {
        for (int i = 0; i < 3; ++i) {
            // Tiers start every 0.25 of the span and are 0.45 high, so each overlaps the one above
            // by 0.2. In a cell 100 high the span runs from 18 to 82 and the tiers cover 18 to
            // 46.8, 34 to 62.8 and 50 to 78.8. Going downwards, each is wider and lighter and
            // covers the foot of the last.
            const double y0 = top + i * (base - top) * 0.25, y1 = y0 + (base - top) * 0.45;
            cairo_move_to(cr, cx, y0);
            cairo_line_to(cr, cx + v.W * (0.14 + 0.07 * i), y1);
            cairo_line_to(cr, cx - v.W * (0.14 + 0.07 * i), y1);
            cairo_close_path(cr);
            SetColour(cr, Shade(v.colour, 0.8 + 0.15 * i));
            cairo_fill(cr);
        }
        for (int i = 0; i < 6; ++i) {
            Ellipse(cr, cx + v.W * 0.2 * (Unit(v.seed, i) - 0.5) * 1.6, top + (base - top) * (0.3 + 0.45 * Unit(v.seed, i, 3)),
                    0.9, 0.9);
            SetColour(cr, i % 2 ? Rgb{1, 0.85, 0.2} : Rgb{0.9, 0.2, 0.2});
            cairo_fill(cr);
        }
        return;
    }
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < 9; ++i) {
        // Minus a quarter circle points straight up, as y grows downwards. The random part turns
        // it by up to 1.2 radians to either side.
        const double a = -M_PI / 2 + (Unit(v.seed, i) - 0.5) * 2.4;
        // The longest leaf just reaches the height set by top. In a cell 100 high that is 52 above
        // the pot's rim for a tall plant and 28 for a low one.
        const double len = (base - v.H * 0.12 - top) * (0.7 + 0.3 * Unit(v.seed, i, 2));
        const double x0 = cx, y0 = base - v.H * 0.12, x1 = x0 + std::cos(a) * len, y1 = y0 + std::sin(a) * len;
        // The angle only decides where the middle of the leaf lies. The ellipse itself is not
        // rotated, so its long axis stays level. The lower limit of 1.5 keeps a short leaf
        // visible.
        Ellipse(cr, (x0 + x1) / 2, (y0 + y1) / 2, std::max(1.5, len * 0.5), Has(v.name, "Broad") ? 2.4 : 1.3);
        SetColour(cr, Shade(v.colour, 0.75 + 0.35 * Unit(v.seed, i, 4)));
        cairo_fill(cr);
    }
}

// Rim and water have fixed colours, so neither a colour in the name nor wear changes this picture.
void Pool(cairo_t* cr, const View& v)
{
    Box b = Footprint(v, Has(v.name, "Large") ? 0.72 : 0.5, 0.55, 0.08);
    Shadow(cr, b);
    DrawBox(cr, b, Has(v.name, "Children") ? Rgb{0.95, 0.5, 0.6} : Rgb{0.85, 0.85, 0.88});
    TopPath(cr, Inner(b, 1.2, 0.85, 0.4));
    // The gradient spans the whole top of the pool, from its back edge to its front edge, and the
    // water shows the part of it within the path.
    FillVertical(cr, b.y - b.h - b.d * c_dDepthY, b.y - b.h, {0.35, 0.75, 0.95}, {0.15, 0.5, 0.85});
}

void WallArt(cairo_t* cr, const View& v)
{
    // Pictures hang low enough on the wall that their lower edge meets the
    // floor row the piece stands on.
    const bool bRound = Has(v.name, "Clock") || Has(v.name, "Wreath") || (Has(v.name, "Mirror") && Has(v.name, "Modern"));
    // These numbers bring the picture down to the floor: a frame starts at 0.62 - 0.2 = 0.42 of
    // the cell's height and ends at 0.42 + 0.4 + 0.06 = 0.88, just past the shadow's centre at
    // 0.86.
    const double cx = v.W / 2 + v.side * 1.0, cy = v.H * 0.62, rw = v.W * (Has(v.name, "Big") ? 0.3 : 0.22),
                 rh = v.H * 0.2;
    ContactShadow(cr, cx + 1, v.H * 0.86, rw * 0.8, v.H * 0.04);
    if (bRound) {
        Ellipse(cr, cx, cy, rh, rh);
        SetColour(cr, Has(v.name, "Wreath") ? Rgb{0.15, 0.5, 0.2} : Shade(v.colour, 0.8));
        cairo_fill(cr);
        Ellipse(cr, cx, cy, rh * 0.75, rh * 0.75);
        SetColour(cr, Has(v.name, "Wreath") ? Rgb{0.85, 0.15, 0.2} : Rgb{0.92, 0.95, 0.98});
        cairo_fill(cr);
        return;
    }
    cairo_rectangle(cr, cx - rw, cy - rh, rw * 2, rh * 2 + v.H * 0.06);
    SetColour(cr, {0.45, 0.3, 0.15});
    cairo_fill(cr);
    // Leaves a border of 1.2 on all four sides, hence twice that off the width and the height.
    cairo_rectangle(cr, cx - rw + 1.2, cy - rh + 1.2, rw * 2 - 2.4, rh * 2 - 2.4 + v.H * 0.06);
    FillVertical(cr, cy - rh, cy + rh, Shade(v.colour, 1.3), Shade(v.colour, 0.7));
    for (int i = 0; i < 4; ++i) {
        // The spots stay within 0.6 of the half width and 0.4 of the half height, clear of the
        // frame, and each is mixed with white to a different degree.
        Ellipse(cr, cx - rw * 0.6 + rw * 1.2 * Unit(v.seed, i), cy - rh * 0.4 + rh * 0.8 * Unit(v.seed, i, 1), 1.6, 1.2);
        SetColour(cr, Mix(v.colour, {1, 1, 1}, 0.3 + 0.4 * Unit(v.seed, i, 2)), 0.9);
        cairo_fill(cr);
    }
}

// Plush animals and dolls: a body, a head and two ears.
void Plush(cairo_t* cr, const View& v)
{
    // Scales the sizes and the upward offsets together, so the parts still meet in a huge toy. The
    // feet stay on the same base line.
    const double big = Has(v.name, "Huge") ? 1.5 : 1.0;
    const double cx = v.W / 2, base = v.H * 0.82;
    ContactShadow(cr, cx, base + 0.5, v.W * 0.14 * big, v.H * 0.04);
    // The centre is one radius above the base, so the body rests on it: in a cell 40 high, base
    // 32.8, centre 28.8, radius 4.
    Ellipse(cr, cx, base - v.H * 0.1 * big, v.W * 0.11 * big, v.H * 0.1 * big);
    FillVertical(cr, base - v.H * 0.2 * big, base, Shade(v.colour, 1.1), Shade(v.colour, 0.75));
    const double hx = cx + v.side * v.W * 0.03, hy = base - v.H * 0.25 * big;
    // The ears come before the head, which then covers their inner parts.
    for (int s = -1; s <= 1; s += 2) {
        Ellipse(cr, hx + s * v.W * 0.07 * big, hy - v.H * 0.07 * big, v.W * 0.035 * big, v.W * 0.035 * big);
        SetColour(cr, Shade(v.colour, 0.85));
        cairo_fill(cr);
    }
    Ellipse(cr, hx, hy, v.W * 0.08 * big, v.W * 0.08 * big);
    SetColour(cr, v.colour);
    cairo_fill(cr);
    for (int s = -1; s <= 1; s += 2) {
        // The extra 0.6 towards the side makes the face look the way the piece is turned.
        Ellipse(cr, hx + s * v.W * 0.03 * big + v.side * 0.6, hy - 0.3, 0.5, 0.5);
        SetColour(cr, {0.05, 0.05, 0.05});
        cairo_fill(cr);
    }
}

// Play things too big to hold: trampolines, sandboxes, play structures,
// carousels, ships, cars, kitchens for children, treadmills, hammocks.
void PlayThing(cairo_t* cr, const View& v)
{
    Box b = Footprint(v, 0.62, 0.44, 0.16);
    Shadow(cr, b);
    if (Has(v.name, "Trampoline") || Has(v.name, "Carousel")) {
        const double cx = b.x + b.w / 2 + v.side * c_dDepthX * b.d / 2, cy = b.y - c_dDepthY * b.d / 2;
        Legs(cr, b, b.h, {0.3, 0.3, 0.35});
        // The disc lies at the top of the legs, which were given the full height of the box for
        // this.
        Ellipse(cr, cx, cy - b.h, b.w * 0.55, b.d * 0.4);
        SetColour(cr, v.colour);
        cairo_fill(cr);
        Ellipse(cr, cx, cy - b.h, b.w * 0.42, b.d * 0.3);
        SetColour(cr, Has(v.name, "Carousel") ? Rgb{0.95, 0.85, 0.3} : Rgb{0.12, 0.12, 0.15});
        cairo_fill(cr);
        return;
    }
    if (Has(v.name, "Sandbox")) {
        DrawBox(cr, b, {0.6, 0.4, 0.22});
        TopPath(cr, Inner(b, 1, 0.85, 0.3));
        SetColour(cr, {0.93, 0.84, 0.6});
        cairo_fill(cr);
        return;
    }
    DrawBox(cr, b, v.colour);
    // Whatever is neither round nor a sandbox becomes a body with a smaller block on top and two
    // wheels in front. The block spans 0.15 to 0.75 of the width, so it sits off centre.
    Box upper = b;
    upper.x += b.w * 0.15;
    upper.w *= 0.6;
    upper.y -= b.h;
    upper.h = b.h * 1.4;
    upper.d *= 0.6;
    DrawBox(cr, upper, Shade(v.colour, 1.2));
    for (int i = 0; i < 2; ++i) {
        Ellipse(cr, b.x + b.w * (0.2 + 0.6 * i), b.y - 0.5, 2.2, 2.2);
        SetColour(cr, {0.12, 0.12, 0.12});
        cairo_fill(cr);
    }
}

// Small things: bathroom pieces, toys, seasonal decorations, food, gear.
void Trinket(cairo_t* cr, const View& v)
{
    // The box places the shadow for all small things, but figures and food return before it is
    // drawn and use the cell's own proportions.
    Box b = Footprint(v, 0.26, 0.2, 0.12);
    Shadow(cr, b);
    if (Has(v.name, "Snowman") || Has(v.name, "Gnome") || Has(v.name, "Santa") || Has(v.name, "Angel") ||
        Has(v.name, "Penguin") || Has(v.name, "Bear") || Has(v.name, "Reindeer")) {
        const double cx = v.W / 2, base = v.H * 0.82;
        Ellipse(cr, cx, base - v.H * 0.1, v.W * 0.12, v.H * 0.11);
        SetColour(cr, v.colour);
        cairo_fill(cr);
        // Head and body overlap so that no gap opens: the body reaches up to 0.61 of the cell's
        // height, the head down to 0.63. The hat comes last and covers the top of the head.
        Ellipse(cr, cx, base - v.H * 0.27, v.W * 0.08, v.H * 0.08);
        SetColour(cr, Has(v.name, "Snowman") ? v.colour : Rgb{0.96, 0.8, 0.68});
        cairo_fill(cr);
        cairo_move_to(cr, cx - v.W * 0.08, base - v.H * 0.32);
        cairo_line_to(cr, cx + v.W * 0.08, base - v.H * 0.32);
        cairo_line_to(cr, cx, base - v.H * 0.48);
        cairo_close_path(cr);
        SetColour(cr, Has(v.name, "Snowman") ? Rgb{0.1, 0.1, 0.1} : Rgb{0.85, 0.12, 0.12});
        cairo_fill(cr);
        return;
    }
    if (Has(v.name, "Thanksgiving") || Has(v.name, "Cookie") || Has(v.name, "Cake") || Has(v.name, "Eggnog")) {
        const double cx = v.W / 2, cy = v.H * 0.72;
        // The white plate goes first, the food is a smaller ellipse a little higher on it.
        Ellipse(cr, cx, cy, v.W * 0.2, v.H * 0.09);
        SetColour(cr, {0.97, 0.97, 0.97});
        cairo_fill(cr);
        Ellipse(cr, cx, cy - v.H * 0.04, v.W * 0.13, v.H * 0.07);
        FillVertical(cr, cy - v.H * 0.11, cy + v.H * 0.03, Shade(v.colour, 1.2), Shade(v.colour, 0.8));
        return;
    }
    DrawBox(cr, b, v.colour);
    if (Has(v.name, "Towel")) {
        // The cloth hangs from 2.6 down to 0.4 box heights above the floor line, in front of the
        // box. The rail is drawn after it so that it crosses the upper edge.
        cairo_rectangle(cr, b.x + b.w * 0.15, b.y - b.h * 2.6, b.w * 0.7, b.h * 2.2);
        SetColour(cr, v.colour);
        cairo_fill(cr);
        cairo_rectangle(cr, b.x, b.y - b.h * 2.7, b.w, 0.8);
        SetColour(cr, {0.75, 0.75, 0.78});
        cairo_fill(cr);
    } else if (Has(v.name, "Menorah")) {
        // The branches: a solid golden fan from the stem up to the cups, a
        // flame on each cup.
        const double top = b.y - b.h - v.H * 0.16;
        cairo_move_to(cr, b.x, top);
        cairo_line_to(cr, b.x + b.w, top);
        cairo_line_to(cr, b.x + b.w * 0.6, b.y - b.h);
        cairo_line_to(cr, b.x + b.w * 0.4, b.y - b.h);
        cairo_close_path(cr);
        SetColour(cr, {0.85, 0.7, 0.25});
        cairo_fill(cr);
        // The flames sit in the middle of five equal parts of the fan's upper edge, at 0.1, 0.3,
        // 0.5, 0.7 and 0.9 of its width.
        for (int i = 0; i < 5; ++i)
            Glow(cr, b.x + b.w * (i + 0.5) / 5, top + 0.3, 1.2, {1, 0.8, 0.3}, 1);
    } else if (Has(v.name, "Candle") || Has(v.name, "Lights")) {
        const double x = b.x + b.w / 2;
        cairo_rectangle(cr, x - 0.5, b.y - b.h - v.H * 0.12, 1, v.H * 0.12);
        SetColour(cr, {0.96, 0.94, 0.85});
        cairo_fill(cr);
        Glow(cr, x, b.y - b.h - v.H * 0.14, 1.8, {1, 0.8, 0.3}, 1);
    } else {
        // The default adds a lighter cap over the middle of the slanted top, so that a plain piece
        // is more than a bare box.
        Ellipse(cr, b.x + b.w / 2 + v.side * c_dDepthX * b.d / 2, b.y - b.h - c_dDepthY * b.d / 2 - 1.5, b.w * 0.35, 2);
        SetColour(cr, Shade(v.colour, 1.25));
        cairo_fill(cr);
    }
}

// A stand with the water as a flat pane on its front edge, without depth. Its colours are fixed,
// so a colour in the name does not show.
void Aquarium(cairo_t* cr, const View& v)
{
    const bool bBowl = Has(v.name, "Bowl");
    Box b = Footprint(v, bBowl ? 0.26 : 0.5, 0.2, bBowl ? 0.12 : 0.16);
    Shadow(cr, b);
    DrawBox(cr, b, {0.3, 0.22, 0.16});
    Box tank = b;
    tank.y -= b.h;
    tank.h = v.H * (bBowl ? 0.14 : 0.22);
    cairo_rectangle(cr, tank.x, tank.y - tank.h, tank.w, tank.h);
    FillVertical(cr, tank.y - tank.h, tank.y, {0.55, 0.85, 0.95}, {0.15, 0.45, 0.75}, 0.9);
    for (int i = 0; i < 3; ++i) {
        // Three fish at a quarter, half and three quarters of the width, the middle one higher.
        Ellipse(cr, tank.x + tank.w * (0.25 + 0.25 * i), tank.y - tank.h * (0.3 + 0.2 * (i % 2)), 1.3, 0.8);
        SetColour(cr, {1, 0.55, 0.1});
        cairo_fill(cr);
    }
}

struct Kind {
    // Has looks for it anywhere in the name and ignores case, unlike the colour words, which must
    // stand alone. A longer word must therefore come before a shorter one it contains, as
    // "PoolTable" does before "Pool". Otherwise the shorter one takes the name first.
    const char* word;
    Shape shape;
    Rgb colour; // when the name gives none
};

// The first word a name contains picks its drawing; the order settles the
// names that hold two ("TableRoundWhiteStools" is a table, "PetBowls" bowls).
constexpr Kind c_kinds[] = {
    {"Rug", Rug, {0.65, 0.25, 0.2}},
    {"Mat", Rug, {0.6, 0.45, 0.25}},
    {"Patio_brick", Rug, {0.7, 0.35, 0.25}},
    {"Patio_cobble", Rug, {0.6, 0.6, 0.58}},
    {"Patio_umbrella", Lamp, {0.85, 0.25, 0.2}},
    {"Poster", WallArt, {0.3, 0.55, 0.8}},
    {"Painting", WallArt, {0.8, 0.55, 0.3}},
    {"Mirror", WallArt, {0.8, 0.82, 0.86}},
    {"WallClock", WallArt, {0.85, 0.85, 0.88}},
    {"Wreath", WallArt, {0.15, 0.5, 0.2}},
    {"SantaWall", WallArt, {0.85, 0.15, 0.15}},
    {"Banner", WallArt, {0.95, 0.6, 0.2}},
    {"Stocking", WallArt, {0.85, 0.15, 0.15}},
    {"String", WallArt, {0.2, 0.55, 0.25}},
    {"Bowls", Trinket, {0.3, 0.5, 0.85}},
    {"PoolTable", Table, {0.45, 0.28, 0.15}},
    {"Pool", Pool, {0.3, 0.6, 0.9}},
    {"Bed", Bed, {0.4, 0.55, 0.8}},
    {"Couch", Couch, {0.6, 0.45, 0.35}},
    {"Sofa", Couch, {0.6, 0.45, 0.35}},
    {"Chaise", Couch, {0.6, 0.45, 0.35}},
    {"Beanbag", Beanbag, {0.5, 0.5, 0.5}},
    {"Table", Table, {0.6, 0.42, 0.26}},
    {"Foosball", Table, {0.55, 0.38, 0.22}},
    {"Book", Cabinet, {0.62, 0.44, 0.28}},
    {"Credenza", Cabinet, {0.52, 0.34, 0.2}},
    {"Cradenza", Cabinet, {0.52, 0.34, 0.2}},
    {"Dresser", Cabinet, {0.6, 0.4, 0.25}},
    {"Nightstand", Cabinet, {0.6, 0.4, 0.25}},
    {"NightStand", Cabinet, {0.6, 0.4, 0.25}},
    {"NightLight", Lamp, {0.95, 0.8, 0.4}},
    {"Lamp", Lamp, {0.7, 0.7, 0.74}},
    {"TV", Screen, {0.15, 0.15, 0.17}},
    {"Radio", Screen, {0.55, 0.35, 0.2}},
    {"Speakers", Screen, {0.2, 0.2, 0.22}},
    {"Washer", Machine, {0.94, 0.94, 0.95}},
    {"Dryer", Machine, {0.94, 0.94, 0.95}},
    {"BBQ", Machine, {0.25, 0.25, 0.27}},
    {"bbq", Machine, {0.25, 0.25, 0.27}},
    {"FirePlace", Machine, {0.65, 0.4, 0.3}},
    {"Pinball", Machine, {0.35, 0.2, 0.5}},
    {"Pachinko", Machine, {0.8, 0.3, 0.5}},
    {"SlotMachine", Machine, {0.25, 0.25, 0.3}},
    {"Clock", Machine, {0.5, 0.32, 0.18}},
    {"Piano", Machine, {0.1, 0.1, 0.12}},
    {"Treadmill", PlayThing, {0.3, 0.3, 0.34}},
    {"Hammock", PlayThing, {0.85, 0.75, 0.5}},
    {"Aqaurium", Aquarium, {0.3, 0.6, 0.85}},
    {"FishBowl", Aquarium, {0.3, 0.6, 0.85}},
    {"Plush", Plush, {0.6, 0.5, 0.4}},
    {"Teddy", Plush, {0.65, 0.45, 0.25}},
    {"Doll", Plush, {0.95, 0.6, 0.7}},
    {"Trampoline", PlayThing, {0.2, 0.4, 0.85}},
    {"Sandbox", PlayThing, {0.6, 0.4, 0.22}},
    {"Carousel", PlayThing, {0.9, 0.3, 0.35}},
    {"PirateShip", PlayThing, {0.5, 0.32, 0.18}},
    {"PlayStructure", PlayThing, {0.95, 0.55, 0.15}},
    {"PlayCar", PlayThing, {0.9, 0.2, 0.2}},
    {"SmallKitchen", PlayThing, {0.95, 0.6, 0.7}},
    {"Christmas", Plant, {0.1, 0.45, 0.2}},
    {"Poinsettia", Plant, {0.85, 0.12, 0.15}},
    {"Leaf", Plant, {0.25, 0.6, 0.25}},
    {"Leafy", Plant, {0.3, 0.65, 0.3}},
    {"Palm", Plant, {0.3, 0.6, 0.25}},
    {"Tiered", Plant, {0.25, 0.55, 0.3}},
    {"Telescope", Trinket, {0.8, 0.8, 0.85}},
    {"Soap", Trinket, {0.9, 0.9, 0.9}},
    {"Toothbrush", Trinket, {0.4, 0.7, 0.95}},
    {"Towel", Trinket, {0.4, 0.6, 0.9}},
    {"Scale", Trinket, {0.9, 0.9, 0.92}},
    {"Toys", Trinket, {0.95, 0.4, 0.3}},
    {"Drum", Trinket, {0.85, 0.2, 0.2}},
    {"Easel", Trinket, {0.75, 0.55, 0.35}},
    {"Guitar", Trinket, {0.7, 0.45, 0.2}},
    {"Ballons", Trinket, {0.95, 0.3, 0.45}},
    {"Balloons", Trinket, {0.95, 0.3, 0.45}},
    {"Bubble", Trinket, {0.6, 0.8, 0.95}},
    {"Ironing", Trinket, {0.8, 0.82, 0.85}},
    {"Laundry", Trinket, {0.85, 0.75, 0.55}},
    {"Cleaning", Trinket, {0.3, 0.65, 0.9}},
    {"Sewing", Trinket, {0.85, 0.4, 0.5}},
    {"Yoga", Trinket, {0.55, 0.35, 0.75}},
    {"Woodpile", Trinket, {0.55, 0.36, 0.2}},
    {"Birthday", Trinket, {0.95, 0.5, 0.7}},
    {"Candle", Trinket, {0.9, 0.88, 0.8}},
    {"Candy", Trinket, {0.9, 0.2, 0.25}},
    {"Cookie", Trinket, {0.8, 0.6, 0.35}},
    {"Dreidel", Trinket, {0.3, 0.45, 0.85}},
    {"Eggnog", Trinket, {0.96, 0.92, 0.75}},
    {"Gnome", Trinket, {0.25, 0.4, 0.75}},
    {"Angel", Trinket, {0.97, 0.95, 0.9}},
    {"Star", Trinket, {0.98, 0.82, 0.2}},
    {"Menorah", Trinket, {0.85, 0.7, 0.25}},
    {"Ornament", Trinket, {0.85, 0.15, 0.2}},
    {"Penguin", Trinket, {0.15, 0.15, 0.2}},
    {"PolarBear", Trinket, {0.96, 0.96, 0.98}},
    {"Bow", Trinket, {0.85, 0.1, 0.15}},
    {"Reindeer", Trinket, {0.6, 0.4, 0.22}},
    {"Santa", Trinket, {0.85, 0.15, 0.15}},
    {"Snowman", Trinket, {0.97, 0.97, 1.0}},
    {"Thanksgiving", Trinket, {0.75, 0.45, 0.2}},
};

bool IsFourView(const Cell& c) { return c.columns == 4; }

} // namespace

// Picks the kind, fills the View and hands it to the kind's shape. When no word of the table is in
// the name it returns false with nothing drawn, so a new sort of furniture needs an entry in
// c_kinds.
bool PaintFurniture(cairo_t* cr, const Cell& c)
{
    const Kind* kind = nullptr;
    for (const Kind& k : c_kinds)
        if (Has(c.name, k.word)) {
            kind = &k;
            break;
        }
    if (!kind)
        return false;
    View v;
    v.W = c.w;
    v.H = c.h;
    // Even columns face right and odd ones left. In a strip of four, columns 2 and 3 repeat that
    // pair with bTurned set.
    v.side = c.column % 2 == 0 ? 1 : -1;
    v.bTurned = IsFourView(c) && c.column >= 2;
    v.name = c.name;
    v.seed = Hash((uint32_t)c.row->id);
    // "LightlyWorn" contains "Worn", so it has to be tested first, or such a piece would get 0.55
    // in place of 0.3.
    v.wear = Has(c.name, "Trashed") ? 1.0 : Has(c.name, "LightlyWorn") ? 0.3 : Has(c.name, "Worn") ? 0.55 : 0.0;
    Rgb named;
    // A colour in the name wins over the kind's own. If the name holds several, the order of the
    // colour table decides, not their order in the name.
    v.colour = NamedColour(c.name, named) ? named : kind->colour;
    // Fades before any shape runs, so tones derived with Shade fade along with it. For a trashed
    // piece the factors are 0.3 for Grey and 0.75 for Shade, for a lightly worn one 0.09 and
    // 0.925.
    if (v.wear > 0)
        v.colour = Shade(Grey(v.colour, 0.3 * v.wear), 1.0 - 0.25 * v.wear);
    kind->shape(cr, v);
    return true;
}

} // namespace art
