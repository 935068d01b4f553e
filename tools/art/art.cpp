// The bundle's pictures: one staged picture (.khi) per atlas entry of the
// image table for the atlas packer, the hit masks of the furniture strips
// into the bundle, and a contact sheet of every picture for review. Every
// id is drawn by the rule its row of ArtRules.inc names; an id without a
// rule, a rule without a drawing for its row, and a picture that comes out
// empty or larger than its use fail the run, naming the row.
//
// Usage: kh_art <stage folder> <bundle folder> [--sheet <contact sheet .png>]
//               [--plan <house plan>]
// The bundle folder's content map (cmap.dat), when there, is the world the
// room overlays are drawn to fit; with the house plan as well, the house's
// background tiles are drawn from both.
#include "Utils/ImageTable.h"
#include "art/ArtHouse.h"
#include "art/ArtPainters.h"
#include "art/ArtStage.h"
#include "common/KhiWriter.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct SizeRule {
    int first, last;
    int width, height; // of one cell, drawn
    int scale;
    uint32_t flags;
};

constexpr SizeRule c_sizes[] = {
#include "art/ArtSizes.inc"
};
constexpr SizeRule c_defaultPlain = {0, 0, 96, 64, 2, 0};
constexpr SizeRule c_defaultFrames = {0, 0, 64, 64, 2, 0};

// The furniture strips, which the house hit-tests through their masks.
constexpr int c_furnitureRanges[][2] = {{23, 328}, {393, 395}};

const SizeRule& SizeFor(const ImageTableRow& row)
{
    for (const SizeRule& rule : c_sizes)
        if (row.id >= rule.first && row.id <= rule.last)
            return rule;
    return CImageTable::KindOf(row) == eImageKind_Plain ? c_defaultPlain : c_defaultFrames;
}

bool IsFurniture(int id)
{
    for (const auto& range : c_furnitureRanges)
        if (id >= range[0] && id <= range[1])
            return true;
    return false;
}

std::string BaseName(const std::string& file)
{
    std::string name = file.substr(file.find('/') == std::string::npos ? 0 : file.find('/') + 1);
    size_t dot = name.rfind('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

// One picture to stage: columns x rows cells of the size rule's size.
struct Picture {
    const ImageTableRow* row;
    std::string entry;   // the name the game looks up
    std::string stageAs; // the staged file's name
    int columns, rows;
    int firstCell; // number of the picture's first cell in the whole image
    bool bFiller;  // a file row beyond the cells: one pixel high
};

// The pictures of one row: one for a plain image, strip or grid; one per
// file for a split image. The files of a split image hold equal shares of
// its cells. File rows beyond the cells' rows are one pixel high: the grid
// sums the heights of all file rows, and fewer extra pixels than it has rows
// vanish in the division, so every cell keeps the height of its file.
std::vector<Picture> PicturesOf(const ImageTableRow& row)
{
    std::vector<Picture> pics;
    eImageKind kind = CImageTable::KindOf(row);
    int columns = kind == eImageKind_Plain ? 1 : std::max(1, row.columns);
    int rows = kind == eImageKind_Grid ? std::max(1, row.rows) : 1;
    if (row.filesAcross == 0) {
        pics.push_back({&row, row.file, "img" + std::to_string(row.id), columns, rows, 0, false});
        return pics;
    }
    bool bStacked = row.columns == 1 && row.rows == 1;
    int perFileColumns = std::max(1, columns / row.filesAcross);
    int perFileRows = bStacked ? 1 : std::max(1, rows / row.filesDown);
    int fileRows = bStacked ? row.filesDown : std::min(row.filesDown, (rows + perFileRows - 1) / perFileRows);
    for (int y = 0; y < row.filesDown; ++y)
        for (int x = 0; x < row.filesAcross; ++x) {
            std::string part = std::string(row.file) + "x" + std::to_string(x) + "y" + std::to_string(y) + row.extension;
            int first = y * perFileRows * columns + x * perFileColumns;
            bool bFiller = y >= fileRows;
            pics.push_back({&row, part, part, perFileColumns, bFiller ? 1 : perFileRows, first, bFiller});
        }
    return pics;
}

struct Result {
    std::string error;
    art::Thumb thumb;
};

// Paints, checks and stages one picture; an empty error when all went well.
Result Stage(const Picture& pic, const fs::path& stage, const fs::path& bundle)
{
    Result out;
    const ImageTableRow& row = *pic.row;
    const SizeRule& size = SizeFor(row);
    const art::DrawRule* rule = art::RuleFor(row.id);
    const std::string rowName = "row " + std::to_string(row.id) + " \"" + row.file + "\"";
    if (!rule) {
        out.error = rowName + ": no drawing rule";
        return out;
    }
    const int cellW = std::max(1, (size.width + size.scale - 1) / size.scale);
    const int cellH = pic.bFiller ? 1 : std::max(1, (size.height + size.scale - 1) / size.scale);
    art::Surface surface(cellW * pic.columns, cellH * pic.rows);
    const int allColumns = CImageTable::KindOf(row) == eImageKind_Plain ? 1 : std::max(1, row.columns);
    const int allRows = CImageTable::KindOf(row) == eImageKind_Grid ? std::max(1, row.rows) : 1;
    for (int r = 0; r < pic.rows && !pic.bFiller; ++r)
        for (int c = 0; c < pic.columns; ++c) {
            const int index = pic.firstCell + r * allColumns + c;
            art::Cell cell{&row, BaseName(row.file), index, index % allColumns, index / allColumns, allColumns, allRows,
                           (double)cellW, (double)cellH, (double)size.scale};
            cairo_t* cr = surface.Cr();
            cairo_save(cr);
            cairo_translate(cr, c * cellW, r * cellH);
            cairo_rectangle(cr, 0, 0, cellW, cellH);
            cairo_clip(cr);
            const bool bDrawn = rule->paint(cr, cell);
            cairo_restore(cr);
            if (!bDrawn) {
                out.error = rowName + ": rule " + rule->name + " has no drawing for it";
                return out;
            }
        }

    khi::Image img;
    img.name = pic.entry;
    img.width = (uint32_t)surface.Width();
    img.height = (uint32_t)surface.Height();
    img.flags = size.flags;
    img.drawnWidth = (uint32_t)(size.width * pic.columns);
    img.drawnHeight = pic.bFiller ? 1u : (uint32_t)(size.height * pic.rows);
    img.rgba = surface.Pixels();
    const std::string why = art::CheckPicture(img, rule->bMayBeEmpty || pic.bFiller);
    if (!why.empty()) {
        out.error = rowName + " (" + pic.entry + "): " + why;
        return out;
    }
    if (!khi::Write((stage / (pic.stageAs + ".khi")).string(), img)) {
        out.error = "cannot stage " + pic.entry;
        return out;
    }
    out.thumb = art::MakeThumb(surface, row.id, pic.entry);
    if (IsFurniture(row.id) && CImageTable::KindOf(row) == eImageKind_Strip &&
        !art::WriteMask(img, bundle / (std::string(row.file) + ".msk")))
        out.error = "cannot write the mask of " + pic.entry;
    return out;
}

std::vector<uint32_t> ReadContentMap(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), {});
    std::vector<uint32_t> cells;
    if (bytes.size() != 256u * 256u * 4u)
        return cells;
    cells.resize(256u * 256u);
    for (size_t i = 0; i < cells.size(); ++i)
        cells[i] = bytes[4 * i] | bytes[4 * i + 1] << 8 | bytes[4 * i + 2] << 16 | (uint32_t)bytes[4 * i + 3] << 24;
    return cells;
}

} // namespace

int main(int argc, char** argv)
{
    std::string sheet, plan;
    bool bUsage = argc < 3;
    for (int i = 3; i < argc && !bUsage; i += 2) {
        const std::string opt = argv[i];
        bUsage = i + 1 >= argc || (opt != "--sheet" && opt != "--plan");
        if (!bUsage)
            (opt == "--sheet" ? sheet : plan) = argv[i + 1];
    }
    if (bUsage) {
        std::fprintf(stderr, "usage: %s <stage folder> <bundle folder> [--sheet <png>] [--plan <house plan>]\n", argv[0]);
        return 2;
    }
    fs::path stage = argv[1], bundle = argv[2];
    std::error_code ec;
    fs::create_directories(stage, ec);
    for (const auto& f : fs::directory_iterator(stage, ec))
        if (f.path().extension() == ".khi")
            fs::remove(f.path(), ec);
    const std::vector<uint32_t> map = ReadContentMap(bundle / "cmap.dat");
    art::SetContentMap(map.empty() ? nullptr : map.data());
    if (!plan.empty())
        art::ReadExpansionTerrains((fs::path(plan).parent_path() / "fixed-points.txt").string());

    std::vector<Picture> pictures;
    std::set<std::string> staged;
    for (int i = 0; i < CImageTable::GetRowCount(); ++i) {
        const ImageTableRow& row = CImageTable::GetRows()[i];
        // Id 0 names no entry: an image that draws nothing.
        if (!row.file || row.id == 0)
            continue;
        for (Picture& pic : PicturesOf(row))
            if (staged.insert(pic.entry).second) // rows sharing a file share its picture
                pictures.push_back(pic);
    }

    // Pictures are independent: paint them on a few threads. Each picture's
    // bytes depend only on its row, so the order of work changes nothing.
    std::vector<Result> results(pictures.size());
    std::atomic<size_t> next{0};
    const unsigned workers = std::max(1u, std::min(6u, std::thread::hardware_concurrency()));
    std::vector<std::thread> pool;
    for (unsigned t = 0; t < workers; ++t)
        pool.emplace_back([&] {
            for (size_t i = next++; i < pictures.size(); i = next++)
                results[i] = Stage(pictures[i], stage, bundle);
        });
    for (std::thread& t : pool)
        t.join();

    int failures = 0;
    std::vector<art::Thumb> thumbs;
    for (Result& r : results) {
        if (!r.error.empty()) {
            std::fprintf(stderr, "art: %s\n", r.error.c_str());
            ++failures;
        } else {
            thumbs.push_back(std::move(r.thumb));
        }
    }
    if (failures) {
        std::fprintf(stderr, "art: %d pictures failed\n", failures);
        return 1;
    }
    if (!sheet.empty() && !art::WriteContactSheet(thumbs, sheet)) {
        std::fprintf(stderr, "art: cannot write the contact sheet %s\n", sheet.c_str());
        return 1;
    }
    if (!plan.empty() && (map.empty() || !art::StageHouseTiles(map.data(), plan, stage))) {
        std::fprintf(stderr, "art: cannot draw the house's tiles (content map %s)\n", map.empty() ? "missing" : "read");
        return 1;
    }
    std::printf("art: %zu pictures staged\n", pictures.size());
    return 0;
}
