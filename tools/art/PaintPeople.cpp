// Villagers, pets and the small animals of the garden. A villager is a body
// strip (cels by pose) and a head strip (frames by facing and expression)
// that the game puts together at the neck; rows are looks: skin, hair and
// clothes. Children and babies are the same pictures drawn smaller by the
// game; the elder heads have grey hair and lined faces.
#include "art/ArtPainters.h"

#include <algorithm>
#include <cmath>

namespace art {

namespace {

struct VillagerCells {
    int id;
    int firstColumn, lastColumn;
    int firstNumber;
    const char* sexTag;
    const char* ageTag;
    int figureTop, figureBottom; // drawn rows of the cell the figure takes; 0, 0 all
};

constexpr VillagerCells c_villagerCells[] = {
#include "art/VillagerArt.inc"
};

const VillagerCells* CellsOf(int id, int column)
{
    for (const VillagerCells& v : c_villagerCells)
        if (v.id == id && column >= v.firstColumn && column <= v.lastColumn)
            return &v;
    return nullptr;
}

constexpr Rgb c_skins[] = {{0.98, 0.84, 0.72}, {0.92, 0.74, 0.58}, {0.78, 0.56, 0.4}, {0.6, 0.4, 0.27}, {0.42, 0.28, 0.19}};
constexpr Rgb c_hairs[] = {{0.15, 0.1, 0.07}, {0.45, 0.28, 0.14}, {0.85, 0.68, 0.35}, {0.65, 0.25, 0.1}, {0.3, 0.2, 0.12},
                           {0.08, 0.08, 0.1}, {0.7, 0.5, 0.3},   {0.95, 0.85, 0.6}, {0.5, 0.35, 0.3}, {0.25, 0.15, 0.2}};
constexpr Rgb c_shirts[] = {{0.85, 0.2, 0.2}, {0.2, 0.45, 0.85}, {0.25, 0.65, 0.3}, {0.95, 0.75, 0.2}, {0.6, 0.3, 0.7},
                            {0.95, 0.5, 0.15}, {0.2, 0.7, 0.75}, {0.9, 0.45, 0.65}, {0.96, 0.96, 0.94}, {0.3, 0.3, 0.34}};
constexpr Rgb c_legs[] = {{0.2, 0.25, 0.45}, {0.3, 0.3, 0.32}, {0.55, 0.45, 0.3}, {0.15, 0.15, 0.17}, {0.45, 0.5, 0.6}};

struct Pose {
    double legA = 0, legB = 0;   // swing of the two legs, in radians
    double liftA = 0, liftB = 0; // the feet raised, in pixels
    double armA = 0, armB = 0;   // swing of the arms, radians; pi lifts an arm overhead
    double lean = 0;             // of the trunk, radians forward
    double drop = 0;             // the hips lowered, in pixels
    bool bSitting = false, bLying = false;
    int facing = 1; // 0 NE, 1 SE, 2 SW, 3 NW
};

Pose PoseOf(int cel)
{
    Pose p;
    if (cel < 32) {
        const double t = (cel % 8) * 2 * M_PI / 8;
        p.facing = cel / 8;
        p.legA = 0.45 * std::sin(t);
        p.legB = -p.legA;
        p.liftA = std::max(0.0, std::cos(t)) * 1.2;
        p.liftB = std::max(0.0, -std::cos(t)) * 1.2;
        p.armA = -0.5 * std::sin(t);
        p.armB = -p.armA;
        p.drop = 0.4 * std::fabs(std::sin(t));
        return p;
    }
    p.facing = cel == 47 || cel == 50 || cel == 51 ? 0 : cel >= 47 && cel <= 53 ? 3 : 1;
    switch (cel) {
    case 32: case 33: case 34: case 35: // bending down, further each cel
        p.lean = 0.35 * (cel - 31);
        p.armA = p.armB = 0.3 * (cel - 31);
        p.drop = 0.5 * (cel - 32);
        break;
    case 36: case 37: case 38: case 39: // working with the hands, up and down
        p.armA = 1.2 + 0.5 * std::sin((cel - 36) * M_PI / 2);
        p.armB = 1.2 - 0.5 * std::sin((cel - 36) * M_PI / 2);
        p.legA = 0.08 * (cel - 37.5);
        break;
    case 40: p.armA = p.armB = 1.57; break;
    case 41: p.armA = 2.4; p.armB = 0.3; p.legA = 0.3; break;
    case 42: p.armA = 0.3; p.armB = 2.4; p.legB = 0.3; break;
    case 43: p.armA = p.armB = 2.0; p.lean = 0.2; break;
    case 44: p.armA = p.armB = 2.9; p.liftA = p.liftB = 1; break;
    case 45: p.armA = 2.9; break;
    case 46: break;
    case 47: case 49: p.bSitting = true; break;
    case 48: p.bLying = true; p.lean = 1.2; p.armA = p.armB = 2.9; break;
    case 50: case 52: p.bSitting = true; p.armA = 0.8; break;
    case 51: case 53: p.bSitting = true; p.armB = 0.8; break;
    case 54: p.bLying = true; p.armA = 1.4; p.armB = -1.4; break;
    case 55: p.bLying = true; p.facing = 2; p.armA = 0.4; break;
    default: break; // 56, the portrait: standing, facing the viewer
    }
    return p;
}

void Limb(cairo_t* cr, double x, double y, double len, double angle, double width, Rgb c, bool bRound = true)
{
    cairo_set_line_cap(cr, bRound ? CAIRO_LINE_CAP_ROUND : CAIRO_LINE_CAP_BUTT);
    cairo_set_line_width(cr, width);
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x + std::sin(angle) * len, y + std::cos(angle) * len);
    SetColour(cr, c);
    cairo_stroke(cr);
}

// A body from the neck at (cx, top) down to the feet at bottom.
void Body(cairo_t* cr, double cx, double top, double bottom, int cel, int look, bool bFemale)
{
    const Pose p = PoseOf(cel);
    const double tall = bottom - top;
    const Rgb skin = c_skins[look % 5], shirt = c_shirts[look % 10], legs = c_legs[(look / 10) % 5];
    const double side = p.facing == 1 || p.facing == 0 ? 1 : -1; // which way the figure turns
    // A sitting figure's cell ends at the seat: the hips rest there and the
    // legs reach forward, then down.
    const double hip = p.bSitting ? bottom - tall * 0.1 : top + tall * 0.5 + p.drop, leg = bottom - hip;
    if (p.bLying) {
        // Stretched out along the ground, as on a bed or floating in water.
        const double y = bottom - tall * 0.25;
        Limb(cr, cx - tall * 0.45 * side, y, tall * 0.9, side * M_PI / 2, tall * (bFemale ? 0.28 : 0.34), shirt);
        Limb(cr, cx + tall * 0.05 * side, y + 0.5, tall * 0.5, side * M_PI / 2 + 0.1, tall * 0.16, legs);
        Limb(cr, cx - tall * 0.2 * side, y - 1, tall * 0.3, p.armA, tall * 0.1, skin);
        Limb(cr, cx - tall * 0.1 * side, y + 1, tall * 0.3, p.armB, tall * 0.1, skin);
        return;
    }
    ContactShadow(cr, cx, bottom, tall * 0.3, tall * 0.08);
    const double lw = tall * 0.15;
    if (p.bSitting) {
        const double thigh = tall * 0.32;
        for (int l = 0; l < 2; ++l) {
            const double x = cx + (l ? 0.5 : -0.5) * lw, a = side * (l ? 1.25 : 1.45);
            const Rgb c = l ? Shade(legs, 0.85) : legs;
            Limb(cr, x, hip, thigh, a, lw, c);
            Limb(cr, x + std::sin(a) * thigh, hip + std::cos(a) * thigh, tall * 0.3, 0.1 * side, lw, c);
        }
    } else {
        Limb(cr, cx - lw * 0.55, hip, leg - p.liftB, p.legB, lw, Shade(legs, 0.8));
        Limb(cr, cx + lw * 0.55, hip, leg - p.liftA, p.legA, lw, legs);
    }
    // The trunk, leaning from the hips; a skirt over the hips for some looks.
    const double neckX = cx + std::sin(p.lean) * (hip - top) * side, neckY = hip - std::cos(p.lean) * (hip - top);
    Limb(cr, cx, hip, hip - top, M_PI - p.lean * side, tall * (bFemale ? 0.3 : 0.38), shirt, false);
    // The front shows a collar and buttons, the back a plain darker cloth.
    const bool bFront = p.facing == 1 || p.facing == 2;
    Ellipse(cr, neckX + side * tall * 0.04, neckY + tall * (bFront ? 0.12 : 0.2), tall * 0.08, tall * 0.06);
    SetColour(cr, bFront ? Shade(shirt, 1.45) : Shade(shirt, 0.65));
    cairo_fill(cr);
    if (bFemale && look % 3 == 0) {
        cairo_move_to(cr, cx - tall * 0.16, hip - 1);
        cairo_line_to(cr, cx + tall * 0.16, hip - 1);
        cairo_line_to(cr, cx + tall * 0.24, hip + tall * 0.2);
        cairo_line_to(cr, cx - tall * 0.24, hip + tall * 0.2);
        cairo_close_path(cr);
        SetColour(cr, Shade(shirt, 0.75));
        cairo_fill(cr);
    }
    // Arms from the shoulders, hands in skin colour at their ends.
    const double armLen = tall * 0.42, aw = tall * 0.11;
    for (int a = 0; a < 2; ++a) {
        const double swing = a == 0 ? p.armA : p.armB;
        const double sx = neckX + (a == 0 ? 1 : -1) * tall * 0.16, sy = neckY + tall * 0.06;
        const double ang = (a == 0 ? 1 : -1) * 0.15 + swing * (a == 0 ? 1 : -1) * (p.facing >= 2 ? -1 : 1);
        Limb(cr, sx, sy, armLen * 0.8, ang, aw, Shade(shirt, a == 0 ? 0.72 : 0.6));
        Ellipse(cr, sx + std::sin(ang) * armLen, sy + std::cos(ang) * armLen, aw * 0.55, aw * 0.55);
        SetColour(cr, skin);
        cairo_fill(cr);
    }
    // The neck, where the head is put.
    Ellipse(cr, neckX, neckY, tall * 0.07, tall * 0.05);
    SetColour(cr, skin);
    cairo_fill(cr);
}

// A head whose chin is at (cx, bottom), r across. Frames 0-3 face NE, SE,
// SW and NW; 4-6 look down to the right, ahead and to the left; 7 looks up;
// 8 has the eyes closed; 9 sleeps; 10 and 11 talk to the right and left;
// 12-14 are the faces of the portraits.
void Head(cairo_t* cr, double cx, double bottom, double r, int frame, int look, bool bFemale, bool bElder)
{
    const Rgb skin = c_skins[look % 5];
    Rgb hair = c_hairs[(look / 5) % 10];
    if (bElder)
        hair = Mix(hair, {0.86, 0.86, 0.88}, 0.75);
    static constexpr int c_facing[15] = {0, 1, 2, 3, 1, 1, 2, 1, 1, 2, 1, 2, 1, 1, 1};
    const int facing = c_facing[std::clamp(frame, 0, 14)];
    const bool bBack = facing == 0 || facing == 3;
    const double turn = facing == 1 || facing == 0 ? 1 : -1;
    const double cy = bottom - r;
    const double look_y = frame >= 4 && frame <= 6 ? 0.25 : frame == 7 ? -0.3 : 0.0;
    const double look_x = frame == 4 ? 0.3 : frame == 6 ? -0.3 : frame == 5 ? 0 : turn * 0.3;
    // Long hair falls behind the head for some looks.
    if (bFemale || look % 7 == 3) {
        RoundRect(cr, cx - r * 1.05, cy - r * 0.6, r * 2.1, r * (bFemale ? 1.7 : 1.2), r * 0.5);
        SetColour(cr, Shade(hair, 0.85));
        cairo_fill(cr);
    }
    Ellipse(cr, cx, cy, r * 0.92, r);
    SetColour(cr, skin);
    cairo_fill(cr);
    // The hair's cap: over the top, down the back when seen from behind.
    cairo_save(cr);
    Ellipse(cr, cx, cy, r * 0.95, r * 1.02);
    cairo_clip(cr);
    if (bBack)
        Ellipse(cr, cx + turn * r * 0.2, cy + r * 0.1, r * 1.1, r * 1.05);
    else
        Ellipse(cr, cx - turn * r * 0.15, cy - r * (0.75 + 0.1 * (look % 3)), r * 1.2, r * 0.75);
    SetColour(cr, hair);
    cairo_fill(cr);
    cairo_restore(cr);
    if (bBack) {
        // From behind only the ears and the nape show the skin.
        for (int e = -1; e <= 1; e += 2) {
            Ellipse(cr, cx + e * r * 0.9, cy + r * 0.1, r * 0.16, r * 0.24);
            SetColour(cr, skin);
            cairo_fill(cr);
        }
        Ellipse(cr, cx, bottom - r * 0.12, r * 0.3, r * 0.14);
        SetColour(cr, Shade(skin, 0.9));
        cairo_fill(cr);
        return;
    }
    const bool bClosed = frame == 8 || frame == 9;
    for (int e = -1; e <= 1; e += 2) {
        const double ex = cx + look_x * r + e * r * 0.32, ey = cy + look_y * r + r * 0.05;
        if (bClosed) {
            cairo_set_line_width(cr, std::max(0.4, r * 0.1));
            cairo_move_to(cr, ex - r * 0.12, ey);
            cairo_line_to(cr, ex + r * 0.12, ey);
            SetColour(cr, {0.15, 0.1, 0.08});
            cairo_stroke(cr);
        } else {
            Ellipse(cr, ex, ey, r * 0.13, r * 0.16);
            SetColour(cr, {0.1, 0.08, 0.1});
            cairo_fill(cr);
        }
    }
    // The mouth: a smile, open when talking or cheering, a line otherwise.
    const double mx = cx + look_x * r * 0.8, my = cy + look_y * r + r * 0.52;
    const bool bOpen = frame == 7 || frame == 10 || frame == 11 || frame == 14;
    if (bOpen) {
        Ellipse(cr, mx, my, r * 0.2, r * 0.14);
        SetColour(cr, {0.55, 0.12, 0.15});
        cairo_fill(cr);
    } else {
        cairo_set_line_width(cr, std::max(0.35, r * 0.09));
        cairo_arc(cr, mx, my - r * 0.18, r * 0.24, 0.3 * M_PI, (frame == 13 ? 0.5 : 0.7) * M_PI);
        SetColour(cr, {0.5, 0.2, 0.18});
        cairo_stroke(cr);
    }
    if (bElder) {
        cairo_set_line_width(cr, std::max(0.3, r * 0.06));
        cairo_move_to(cr, cx - r * 0.35, cy - r * 0.45);
        cairo_line_to(cr, cx + r * 0.35, cy - r * 0.45);
        SetColour(cr, Shade(skin, 0.7), 0.8);
        cairo_stroke(cr);
    }
}

} // namespace

bool PaintPerson(cairo_t* cr, const Cell& c)
{
    const VillagerCells* v = CellsOf(c.row->id, c.column);
    if (!v)
        return false;
    const int number = v->firstNumber + c.column - v->firstColumn;
    const bool bFemale = v->sexTag[0] == 'F', bElder = v->ageTag[0] == 'O';
    const double top = v->figureBottom > v->figureTop ? v->figureTop / c.scale : 0;
    const double bottom = v->figureBottom > v->figureTop ? v->figureBottom / c.scale : c.h;
    const bool bHead = c.row->id == 677 || c.row->id == 681 || c.row->id == 21;
    if (bHead) {
        const double r = std::min(c.w * 0.42, (bottom - top) * 0.42);
        Head(cr, c.w / 2, bottom - 0.5, r, number, c.line, bFemale, bElder);
    } else {
        Body(cr, c.w / 2, top + 0.3, bottom - 0.5, number, c.line, bFemale);
    }
    return true;
}

// Pets: a row per kind, 76 frames: eight directions of eight walking steps
// (NE, E, SE, S, SW, W, NW, N), then the poses, the first of them the icon.
bool PaintPet(cairo_t* cr, const Cell& c)
{
    static constexpr Rgb c_coats[14] = {{0.95, 0.7, 0.4}, {0.97, 0.97, 0.97}, {0.75, 0.5, 0.25}, {0.92, 0.75, 0.7},
                                        {0.6, 0.6, 0.65}, {0.8, 0.55, 0.3},   {0.93, 0.8, 0.5},  {0.15, 0.13, 0.12},
                                        {0.7, 0.55, 0.4}, {0.85, 0.7, 0.5},   {0.35, 0.5, 0.25}, {0.4, 0.65, 0.3},
                                        {0.9, 0.75, 0.5}, {0.25, 0.2, 0.18}};
    const int kind = std::clamp(c.line, 0, 13), frame = c.column;
    const Rgb coat = c_coats[kind];
    const bool bWalk = frame < 64;
    const int dir = bWalk ? frame / 8 : 2;
    const double t = bWalk ? (frame % 8) * 2 * M_PI / 8 : 0;
    static constexpr double c_dx[8] = {0.7, 1, 0.7, 0, -0.7, -1, -0.7, 0};
    const double sx = c_dx[dir] == 0 ? 0.3 : c_dx[dir];
    const double cx = c.w / 2, cy = c.h * 0.62, L = c.w * (kind == 13 ? 0.22 : 0.28);
    const int pose = bWalk ? 0 : frame - 64; // 0 the icon, then sitting, lying, eating, sleeping...
    const double lying = pose % 3 == 2 ? 1 : 0;
    ContactShadow(cr, cx, c.h * 0.8, L * 1.2, c.h * 0.08);
    if (kind == 10) { // the turtle: a domed shell, a head in front
        Ellipse(cr, cx + sx * L * 1.0, cy + 0.5, L * 0.32, L * 0.28);
        SetColour(cr, {0.55, 0.7, 0.4});
        cairo_fill(cr);
        for (int k = 0; k < 4; ++k)
            Limb(cr, cx + (k % 2 ? 1 : -1) * L * 0.5, cy + 0.5, L * 0.35, (k < 2 ? 0.3 : -0.3) * std::sin(t + k), L * 0.2,
                 {0.5, 0.65, 0.35});
        Ellipse(cr, cx, cy - L * 0.1, L * 0.85, L * 0.6);
        FillVertical(cr, cy - L * 0.7, cy + L * 0.5, {0.5, 0.55, 0.25}, {0.3, 0.35, 0.15});
        return true;
    }
    if (kind == 13 || kind == 11) { // the tarantula's eight legs, the lizard's four and a tail
        const int legs = kind == 13 ? 8 : 4;
        for (int k = 0; k < legs; ++k) {
            const double base = (k < legs / 2 ? -1 : 1) * (0.8 + 0.3 * (k % (legs / 2)));
            Limb(cr, cx, cy, L * (kind == 13 ? 0.9 : 0.6), base + 0.25 * std::sin(t + k * 1.3), L * 0.14, Shade(coat, 0.8));
        }
        if (kind == 11)
            Limb(cr, cx - sx * L * 0.6, cy, L * 1.1, -sx * 1.3 + 0.2 * std::sin(t), L * 0.2, coat);
        Ellipse(cr, cx, cy - L * 0.1, L * (kind == 13 ? 0.45 : 0.7), L * 0.3);
        SetColour(cr, coat);
        cairo_fill(cr);
        Ellipse(cr, cx + sx * L * 0.7, cy - L * 0.15, L * 0.28, L * 0.22);
        SetColour(cr, Shade(coat, 1.1));
        cairo_fill(cr);
        return true;
    }
    // Cats, dogs and the hamster: four legs stepping, a body, a head with ears.
    const double hamster = kind == 12 ? 0.6 : 1.0;
    for (int k = 0; k < 4; ++k) {
        const double x = cx + (k < 2 ? 1 : -1) * sx * L * 0.55 * hamster + (k % 2) * 0.8;
        const double swing = 0.5 * std::sin(t + (k % 2 ? M_PI : 0) + (k < 2 ? 0 : M_PI));
        Limb(cr, x, cy, L * 0.55 * hamster * (1 - lying), swing, L * 0.2, Shade(coat, k % 2 ? 0.75 : 0.9));
    }
    Ellipse(cr, cx, cy - L * 0.1 + lying * L * 0.3, L * 0.75 * hamster, L * 0.38 * hamster);
    SetColour(cr, coat);
    cairo_fill(cr);
    if (kind != 12) // the tail, up for cats and wagging for dogs
        Limb(cr, cx - sx * L * 0.7, cy - L * 0.2, L * 0.6, -sx * (kind < 5 ? 2.6 : 2.2) + 0.3 * std::sin(t * 2), L * 0.14,
             Shade(coat, 0.85));
    const double hx = cx + sx * L * 0.75 * hamster, hy = cy - L * 0.45 + lying * L * 0.4 + (pose == 3 ? L * 0.4 : 0);
    Ellipse(cr, hx, hy, L * 0.36 * hamster, L * 0.32 * hamster);
    SetColour(cr, Shade(coat, 1.05));
    cairo_fill(cr);
    for (int e = -1; e <= 1; e += 2) { // pointed ears on cats, floppy on dogs
        cairo_move_to(cr, hx + e * L * 0.22, hy - L * 0.15);
        cairo_line_to(cr, hx + e * L * 0.3, hy - L * (kind < 5 ? 0.55 : 0.05));
        cairo_line_to(cr, hx + e * L * 0.05, hy - L * 0.28);
        cairo_close_path(cr);
        SetColour(cr, Shade(coat, kind < 5 ? 0.95 : 0.6));
        cairo_fill(cr);
    }
    if (dir != 0 && dir != 6 && dir != 7) {
        Ellipse(cr, hx + sx * L * 0.12, hy - L * 0.05, L * 0.07, L * 0.08);
        SetColour(cr, {0.05, 0.05, 0.05});
        cairo_fill(cr);
    }
    if (!bWalk && pose > 0) { // each pose its own mark: a bowl, a ball, zzz
        Ellipse(cr, cx + (pose % 4 - 1.5) * L * 0.4, c.h * 0.84, L * 0.2, L * 0.1);
        SetColour(cr, Mix({0.3, 0.5, 0.9}, {0.9, 0.3, 0.3}, (pose % 5) / 4.0));
        cairo_fill(cr);
    }
    return true;
}

// Birds, their shadows, dragonflies, butterflies, hummingbirds, fish, bees
// and roaches: wings or fins beat, bodies move, frame by frame.
bool PaintCritter(cairo_t* cr, const Cell& c)
{
    const int frames = std::max(1, c.columns), f = c.column;
    const double t = f * 2 * M_PI / std::min(frames, 12);
    const double cx = c.w / 2, cy = c.h / 2, s = std::min(c.w, c.h);
    const std::string& n = c.name;
    if (Has(n, "reefFish")) {
        // The fish school swims across the strip: each frame moves them on.
        for (int k = 0; k < 3; ++k) {
            const double x = std::fmod(c.w * (0.2 + 0.3 * k) + f * c.w / frames * 2, c.w);
            const double y = c.h * (0.3 + 0.2 * k) + std::sin(t + k) * 1.5;
            Ellipse(cr, x, y, s * 0.12, s * 0.06);
            SetColour(cr, k == 1 ? Rgb{0.2, 0.6, 0.95} : Rgb{1, 0.55, 0.1});
            cairo_fill(cr);
            cairo_move_to(cr, x - s * 0.12, y);
            cairo_line_to(cr, x - s * 0.2, y - s * 0.05 * (1 + std::sin(t * 2)));
            cairo_line_to(cr, x - s * 0.2, y + s * 0.05);
            cairo_close_path(cr);
            cairo_fill(cr);
        }
        return true;
    }
    Rgb body = {0.3, 0.28, 0.3}, wing = {0.5, 0.45, 0.4};
    double wingSpan = s * 0.4;
    if (Has(n, "butterfly")) {
        static constexpr Rgb c_wings[5] = {{0.3, 0.75, 0.3}, {0.95, 0.6, 0.1}, {0.3, 0.5, 0.95}, {0.9, 0.3, 0.6}, {0.95, 0.9, 0.3}};
        wing = c_wings[c.line % 5];
        body = {0.15, 0.12, 0.1};
    } else if (Has(n, "dragon")) {
        wing = {0.7, 0.9, 1.0};
        body = {0.2, 0.5, 0.75};
    } else if (Has(n, "humming")) {
        wing = {0.6, 0.75, 0.7};
        body = {0.2, 0.6, 0.4};
        wingSpan = s * 0.3;
    } else if (Has(n, "bee")) {
        wing = {0.9, 0.95, 1.0};
        body = {0.95, 0.75, 0.1};
        wingSpan = s * 0.25;
    } else if (Has(n, "roach")) {
        body = {0.35, 0.2, 0.1};
        for (int k = 0; k < 6; ++k)
            Limb(cr, cx + (k % 3 - 1) * s * 0.12, cy, s * 0.18, (k < 3 ? 1.3 : -1.3) + 0.5 * std::sin(t + k), s * 0.04,
                 body);
        Ellipse(cr, cx, cy, s * 0.22, s * 0.12);
        SetColour(cr, body);
        cairo_fill(cr);
        return true;
    } else if (!Has(n, "bird")) {
        return false;
    }
    const bool bShadow = Has(n, "shadow");
    const double beat = std::sin(t);
    // Two wings, their span and height following the beat.
    for (int side = -1; side <= 1; side += 2) {
        cairo_move_to(cr, cx, cy);
        cairo_curve_to(cr, cx + side * wingSpan * 0.5, cy - wingSpan * 0.8 * beat, cx + side * wingSpan, cy - wingSpan * 0.5 * beat,
                       cx + side * wingSpan * (0.6 + 0.4 * std::fabs(beat)), cy - wingSpan * 0.9 * beat);
        cairo_line_to(cr, cx + side * wingSpan * 0.4, cy + s * 0.05);
        cairo_close_path(cr);
        if (bShadow)
            SetColour(cr, {0, 0, 0}, 0.35);
        else
            SetColour(cr, wing, Has(n, "dragon") || Has(n, "bee") ? 0.7 : 1.0);
        cairo_fill(cr);
    }
    Ellipse(cr, cx, cy, s * 0.07, s * (Has(n, "dragon") ? 0.22 : 0.12));
    SetColour(cr, bShadow ? Rgb{0, 0, 0} : body, bShadow ? 0.35 : 1.0);
    cairo_fill(cr);
    return true;
}

} // namespace art
