// The house's background tiles: the whole world (2048 x 2048, one 8 x 8
// cell of the content map at a time) drawn from the content map and the
// zones of the house plan, then cut into the sixteen 512 x 512 tiles the
// world map draws. Floors show their kind (boards, tiles, carpet, paving,
// deck), walls stand with a lit top and a shaded face, the yard has grass
// with plants, paths, sand and water.
#include "art/ArtHouse.h"
#include "art/ArtCanvas.h"
#include "common/KhiWriter.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace art {

namespace {

constexpr int c_iCells = 256, c_iCell = 8, c_iWorld = c_iCells * c_iCell, c_iTile = 512;

enum class Floor { Boards, Tiles, Carpet, Paving };

// The floor a zone of the plan has, by its name.
Floor FloorOf(const std::string& zone)
{
    if (zone.find("kitchen") != std::string::npos || zone.find("bath") != std::string::npos ||
        zone.find("laundry") != std::string::npos)
        return Floor::Tiles;
    if (zone.find("study") != std::string::npos || zone.find("upstairs") != std::string::npos ||
        zone.find("gallery") != std::string::npos || zone.find("bedroom") != std::string::npos ||
        zone.find("landing") != std::string::npos)
        return Floor::Carpet;
    if (zone.find("porch") != std::string::npos || zone.find("workshop") != std::string::npos)
        return Floor::Paving;
    return Floor::Boards;
}

// The floor of every cell, from the plan's zone statements (later ones win).
std::vector<Floor> ReadZones(const std::string& plan)
{
    std::vector<Floor> floors((size_t)c_iCells * c_iCells, Floor::Boards);
    std::ifstream in(plan);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream words(line.substr(0, line.find('#')));
        std::string op, name;
        int x1, y1, x2, y2;
        if (!(words >> op >> name >> x1 >> y1 >> x2 >> y2) || (op != "zone" && op != "lock"))
            continue;
        const Floor f = FloorOf(name);
        for (int r = std::max(0, std::min(y1, y2) / c_iCell); r <= std::min(c_iCells - 1, std::max(y1, y2) / c_iCell); ++r)
            for (int c = std::max(0, std::min(x1, x2) / c_iCell); c <= std::min(c_iCells - 1, std::max(x1, x2) / c_iCell); ++c)
                floors[(size_t)r * c_iCells + c] = f;
    }
    return floors;
}

int Terrain(const uint32_t* map, int c, int r)
{
    if (c < 0 || r < 0 || c >= c_iCells || r >= c_iCells)
        return 2;
    const uint32_t v = map[(size_t)r * c_iCells + c];
    return (int)(((v >> 1) & 7) | (((v >> 30) & 3) << 3));
}

void Rect(cairo_t* cr, double x, double y, double w, double h, Rgb c, double a = 1)
{
    cairo_rectangle(cr, x, y, w, h);
    SetColour(cr, c, a);
    cairo_fill(cr);
}

void FloorCell(cairo_t* cr, Floor f, int c, int r)
{
    const double x = c * c_iCell, y = r * c_iCell;
    const double n = Unit((uint32_t)c, (uint32_t)r, 7) * 0.06;
    switch (f) {
    case Floor::Boards: {
        // Boards four pixels wide running across, their joints staggered.
        const Rgb wood = {0.72 - n, 0.55 - n, 0.36 - n};
        for (int k = 0; k < 2; ++k) {
            Rect(cr, x, y + 4 * k, 8, 3.6, Shade(wood, 0.94 + 0.1 * Unit((uint32_t)(r * 2 + k), (uint32_t)(c / 4))));
            Rect(cr, x, y + 4 * k + 3.6, 8, 0.4, Shade(wood, 0.7));
        }
        if ((c + r * 3) % 4 == 0)
            Rect(cr, x, y, 0.5, 4, Shade(wood, 0.7));
        break;
    }
    case Floor::Tiles:
        // Square tiles of two cells with grout between.
        Rect(cr, x, y, 8, 8, {0.9 - n, 0.9 - n, 0.86 - n});
        if (c % 2 == 0)
            Rect(cr, x, y, 0.6, 8, {0.65, 0.66, 0.66});
        if (r % 2 == 0)
            Rect(cr, x, y, 8, 0.6, {0.65, 0.66, 0.66});
        break;
    case Floor::Carpet:
        Rect(cr, x, y, 8, 8, {0.55 + n, 0.6 + n, 0.72 + n});
        for (int k = 0; k < 3; ++k)
            Rect(cr, x + 8 * Unit((uint32_t)c, (uint32_t)r, k), y + 8 * Unit((uint32_t)c, (uint32_t)r, k + 3), 1, 1,
                 {0.5, 0.55, 0.68});
        break;
    case Floor::Paving:
        Rect(cr, x, y, 8, 8, {0.7 - n, 0.68 - n, 0.64 - n});
        if ((c + r) % 3 == 0)
            Rect(cr, x, y, 8, 0.5, {0.55, 0.53, 0.5});
        break;
    }
}

void YardCell(cairo_t* cr, int t, int c, int r)
{
    const double x = c * c_iCell, y = r * c_iCell, n = Unit((uint32_t)c, (uint32_t)r, 1);
    switch (t) {
    case 3: // dirt: a sandy path
        Rect(cr, x, y, 8, 8, {0.78 - 0.05 * n, 0.68 - 0.05 * n, 0.5 - 0.05 * n});
        Rect(cr, x + 7 * n, y + 7 * Unit((uint32_t)c, (uint32_t)r, 2), 1, 1, {0.6, 0.52, 0.38});
        break;
    case 4: // shallow water over sand
        Rect(cr, x, y, 8, 8, {0.5 - 0.04 * n, 0.75 - 0.04 * n, 0.82});
        if ((c + r) % 5 == 0)
            Rect(cr, x + 1, y + 3, 5, 0.6, {0.8, 0.92, 0.96}, 0.7);
        break;
    case 5: // deep water
        Rect(cr, x, y, 8, 8, {0.16, 0.38 - 0.04 * n, 0.68});
        if ((c * 3 + r) % 7 == 0)
            Rect(cr, x + 2, y + 4, 4, 0.6, {0.5, 0.7, 0.9}, 0.6);
        break;
    case 6: // deck boards
        Rect(cr, x, y, 8, 8, {0.62 - 0.05 * n, 0.44 - 0.05 * n, 0.28});
        Rect(cr, x + 7.4, y, 0.6, 8, {0.42, 0.3, 0.18});
        break;
    default: // grass, with a tuft here and there
        Rect(cr, x, y, 8, 8, {0.36 + 0.05 * n, 0.6 + 0.06 * n, 0.3});
        if (n > 0.8)
            Rect(cr, x + 3, y + 2, 1, 3, {0.26, 0.48, 0.2});
        break;
    }
}

// A bush or a flower bed on grass well away from the house.
void Plants(cairo_t* cr, const uint32_t* map)
{
    for (int r = 2; r < c_iCells - 2; r += 3)
        for (int c = 2; c < c_iCells - 2; c += 3) {
            if (Unit((uint32_t)c, (uint32_t)r, 11) < 0.88)
                continue;
            bool bClear = true;
            for (int dr = -2; dr <= 2 && bClear; ++dr)
                for (int dc = -2; dc <= 2 && bClear; ++dc)
                    bClear = Terrain(map, c + dc, r + dr) == 2;
            if (!bClear)
                continue;
            const double x = c * c_iCell + 4, y = r * c_iCell + 4;
            ContactShadow(cr, x + 2, y + 4, 8, 4);
            const bool bFlowers = Unit((uint32_t)c, (uint32_t)r, 12) > 0.6;
            for (int k = 0; k < 5; ++k) {
                Ellipse(cr, x + 6 * (Unit((uint32_t)c, (uint32_t)r, k + 20) - 0.5) * 2,
                        y + 4 * (Unit((uint32_t)c, (uint32_t)r, k + 30) - 0.5) * 2, 4, 3.5);
                SetColour(cr, Shade({0.2, 0.5, 0.2}, 0.8 + 0.3 * Unit((uint32_t)c, (uint32_t)r, k + 40)));
                cairo_fill(cr);
            }
            for (int k = 0; bFlowers && k < 6; ++k) {
                Ellipse(cr, x + 10 * (Unit((uint32_t)c, (uint32_t)r, k + 50) - 0.5), y + 8 * (Unit((uint32_t)c, (uint32_t)r, k + 60) - 0.5),
                        1.2, 1.2);
                SetColour(cr, k % 2 ? Rgb{0.95, 0.85, 0.3} : Rgb{0.9, 0.35, 0.45});
                cairo_fill(cr);
            }
        }
}

// A wall cell: its top lit, and where the cell below is open, the face of
// the wall shaded beneath it; a locked area is a staked-out building plot.
void WallCell(cairo_t* cr, const uint32_t* map, int c, int r)
{
    const double x = c * c_iCell, y = r * c_iCell;
    const bool bFace = Terrain(map, c, r + 1) != 1;
    Rect(cr, x, y, 8, bFace ? 4.5 : 8, {0.86, 0.8, 0.7});
    if (Terrain(map, c, r - 1) != 1)
        Rect(cr, x, y, 8, 0.8, {0.96, 0.93, 0.86});
    if (Terrain(map, c - 1, r) != 1)
        Rect(cr, x, y, 0.8, 8, {0.7, 0.64, 0.56});
    if (Terrain(map, c + 1, r) != 1)
        Rect(cr, x + 7.2, y, 0.8, 8, {0.7, 0.64, 0.56});
    if (bFace) {
        cairo_rectangle(cr, x, y + 4.5, 8, 3.5);
        FillVertical(cr, y + 4.5, y + 8, {0.6, 0.5, 0.4}, {0.42, 0.34, 0.27});
        ContactShadow(cr, x + 4, y + 9, 6, 1.8);
    }
}

void LockedCell(cairo_t* cr, int c, int r)
{
    const double x = c * c_iCell, y = r * c_iCell;
    Rect(cr, x, y, 8, 8, {0.62, 0.55, 0.44});
    if ((c + r) % 2 == 0)
        Rect(cr, x + 2, y + 2, 1.2, 1.2, {0.5, 0.44, 0.35});
}

} // namespace

bool StageHouseTiles(const uint32_t* map, const std::string& plan, const std::filesystem::path& stage)
{
    const std::vector<Floor> floors = ReadZones(plan);
    Surface world(c_iWorld, c_iWorld);
    cairo_t* cr = world.Cr();
    for (int r = 0; r < c_iCells; ++r)
        for (int c = 0; c < c_iCells; ++c) {
            const int t = Terrain(map, c, r);
            if (t == 7)
                FloorCell(cr, floors[(size_t)r * c_iCells + c], c, r);
            else if (t >= 8 && t <= 17)
                LockedCell(cr, c, r);
            else if (t != 1)
                YardCell(cr, t, c, r);
        }
    Plants(cr, map);
    for (int r = 0; r < c_iCells; ++r)
        for (int c = 0; c < c_iCells; ++c)
            if (Terrain(map, c, r) == 1)
                WallCell(cr, map, c, r);
    const std::vector<uint32_t> px = world.Pixels();
    for (int col = 0; col < 4; ++col)
        for (int row = 0; row < 4; ++row) {
            khi::Image img;
            img.name = "MapX" + std::to_string(col) + "Y" + std::to_string(row) + ".jpg";
            img.width = img.height = c_iTile;
            img.flags = khi::Opaque | khi::OnDemand | khi::PreferPvrtc | khi::OwnPage;
            img.rgba.resize((size_t)c_iTile * c_iTile);
            for (int y = 0; y < c_iTile; ++y)
                for (int x = 0; x < c_iTile; ++x)
                    img.rgba[(size_t)y * c_iTile + x] = px[(size_t)(row * c_iTile + y) * c_iWorld + col * c_iTile + x] | 0xFF000000u;
            if (!khi::Write((stage / (img.name + ".khi")).string(), img))
                return false;
        }
    return true;
}

} // namespace art
