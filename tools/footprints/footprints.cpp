// Writes the footprint file of every furniture kind into the bundle, drawn
// from the staged placeholder picture of its strip: the cells whose centre
// is opaque in the lower half of a frame (where the piece meets the floor)
// make the footprint, and a row in front of it carries the use spots.
// Strips of four frames get a second view from frame 2.
//
// Usage: kh_footprints <staged art folder> <bundle folder>
#include "House/ContentMap.h"
#include "House/FootprintFile.h"
#include "Inventory/FurnitureDefs.h"
#include "Inventory/FurnitureManager.h"
#include "Utils/ImageTable.h"
#include "atlas/AtlasPacker.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr int c_iCell = 8;
// The hot spots of a piece's first and second use slots.
constexpr int c_iFirstUseSpot = 19;
constexpr int c_iSecondUseSpot = 20;
// A piece this many cells wide seats two.
constexpr int c_iTwoSeatWidth = 10;

struct View {
    int originX = 0, originY = 0, width = 0, height = 0;
    std::vector<uint32_t> cells;
};

bool Opaque(const atlas::StagedImage& img, int x, int y)
{
    const int px = (int)((int64_t)x * img.width / img.drawnWidth);
    const int py = (int)((int64_t)y * img.height / img.drawnHeight);
    return (img.rgba[(size_t)py * img.width + px] >> 24) != 0;
}

// What a cell under the piece is: floor pieces (patios, pools, rugs) are
// walked over and want open ground under them, pools hold water, the rest
// blocks.
ContentCell FloorCell(int iLayer)
{
    ContentCell cell;
    if (iLayer == 0 || iLayer == 1 || iLayer == 3) {
        cell.extra = 1; // placed only where the ground does not block
        if (iLayer == 1)
            cell.terrain = ContentMap_c_iTerrainWater;
    } else {
        cell.blocking = true;
    }
    return cell;
}

bool HasUseSpots(int iLayer) { return iLayer == 5 || iLayer == 6; }

// The view of frame iFrame, or one without width when the frame is empty.
View DrawView(const atlas::StagedImage& img, int iFrames, int iFrame, const FurnitureDefinition& def)
{
    const int fw = (int)img.drawnWidth / iFrames, fh = (int)img.drawnHeight;
    int r0 = fh, r1 = -1, c0 = fw, c1 = -1;
    auto inside = [&](int r, int c) {
        const int y = r * c_iCell + c_iCell / 2;
        return y >= fh / 2 && Opaque(img, iFrame * fw + c * c_iCell + c_iCell / 2, y);
    };
    for (int r = 0; r < fh / c_iCell; ++r)
        for (int c = 0; c < fw / c_iCell; ++c)
            if (inside(r, c)) {
                r0 = std::min(r0, r), r1 = std::max(r1, r);
                c0 = std::min(c0, c), c1 = std::max(c1, c);
            }
    View v;
    if (r1 < 0)
        return v;
    const bool bSpots = HasUseSpots(def.layer);
    v.width = c1 - c0 + 1;
    v.height = r1 - r0 + 1 + (bSpots ? 1 : 0);
    v.cells.assign((size_t)v.width * v.height, 0);
    const uint32_t uFloor = CContentMap::EncodeCell(FloorCell(def.layer));
    for (int r = r0; r <= r1; ++r)
        for (int c = c0; c <= c1; ++c)
            if (inside(r, c))
                v.cells[(size_t)(r - r0) * v.width + (c - c0)] = uFloor;
    if (bSpots) {
        ContentCell spot;
        uint32_t* pFront = &v.cells[(size_t)(v.height - 1) * v.width];
        spot.object = c_iFirstUseSpot;
        if (v.width >= c_iTwoSeatWidth) {
            pFront[v.width / 4] = CContentMap::EncodeCell(spot);
            spot.object = c_iSecondUseSpot;
            pFront[v.width - 1 - v.width / 4] = CContentMap::EncodeCell(spot);
        } else {
            pFront[v.width / 2] = CContentMap::EncodeCell(spot);
        }
    }
    // The piece's position is where its image is drawn. Pieces up to 725
    // draw their image one cell up and left of a grid-aligned position, the
    // later ones at it, so their origins differ by that cell.
    const int iShift = def.id <= 725 ? c_iCell : 0;
    v.originX = iShift - c0 * c_iCell;
    v.originY = iShift - r0 * c_iCell;
    return v;
}

void PutU32(std::vector<uint8_t>& out, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        out.push_back((uint8_t)(v >> (8 * i)));
}

void PutView(std::vector<uint8_t>& out, const View& v)
{
    PutU32(out, (uint32_t)v.originX);
    PutU32(out, (uint32_t)v.originY);
    PutU32(out, (uint32_t)v.width);
    PutU32(out, (uint32_t)v.height);
    for (uint32_t c : v.cells)
        PutU32(out, c);
}

// A one-view file still carries a view B, which the game empties; here it
// is a copy of view A.
std::vector<uint8_t> FileBytes(const View& a, const View& b, bool bTwoViews)
{
    std::vector<uint8_t> out;
    PutU32(out, bTwoViews ? FootprintFile_c_uTwoViews : FootprintFile_c_uOneView);
    PutU32(out, 1);
    PutU32(out, FootprintFile_c_uHeaderBytes);
    PutU32(out, FootprintFile_c_uHeaderBytes + FootprintFile_c_uViewHeaderBytes + 4 * (uint32_t)a.cells.size());
    PutView(out, a);
    PutView(out, b);
    return out;
}

bool WriteFile(const fs::path& path, const std::vector<uint8_t>& bytes)
{
    std::FILE* f = std::fopen(path.string().c_str(), "wb");
    if (!f)
        return false;
    bool bOk = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    return std::fclose(f) == 0 && bOk;
}

bool WriteFootprint(const FurnitureDefinition& def, const fs::path& stage, const fs::path& bundle)
{
    const ImageTableRow* pRow = CImageTable::FindRow(def.image);
    if (!pRow || pRow->columns < 1) {
        std::fprintf(stderr, "footprints: %s has no strip\n", def.szName);
        return false;
    }
    atlas::StagedImage img;
    std::string reason;
    const fs::path picture = stage / ("img" + std::to_string(def.image) + ".khi");
    if (!atlas::ReadKhi(picture.string(), img, reason) || img.drawnWidth == 0 || img.drawnHeight == 0) {
        std::fprintf(stderr, "footprints: %s: %s\n", picture.c_str(), reason.c_str());
        return false;
    }
    const bool bTwoViews = pRow->columns == Furniture_c_iRotations;
    const View a = DrawView(img, pRow->columns, 0, def);
    const View b = bTwoViews ? DrawView(img, pRow->columns, 2, def) : a;
    const fs::path path = bundle / CFurnitureManager::GetFootprintFileName(def.id);
    if (a.width == 0 || !WriteFile(path, FileBytes(a, b, bTwoViews))) {
        std::fprintf(stderr, "footprints: cannot write %s\n", path.c_str());
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <staged art folder> <bundle folder>\n", argv[0]);
        return 2;
    }
    const fs::path stage = argv[1], bundle = argv[2];
    int iWritten = 0, iFailed = 0;
    for (int i = 0; i < CFurnitureDefs::GetRowCount(); ++i) {
        const FurnitureDefinition& def = CFurnitureDefs::GetRows()[i];
        if (CFurnitureManager::IsPet(def.id))
            continue;
        if (WriteFootprint(def, stage, bundle))
            ++iWritten;
        else
            ++iFailed;
    }
    std::printf("footprints: %d written\n", iWritten);
    return iFailed == 0 ? 0 : 1;
}
