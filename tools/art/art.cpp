// Placeholder art for every image-table entry: one staged picture (.khi) per
// atlas entry for the atlas packer, plus hit masks for the furniture strips.
// Each picture is sized for its use, coloured by the kind of image, its
// frames shaded in turn and numbered, and its name written on it where it
// fits.
//
// Usage: kh_art <stage folder> <bundle folder>
#include "Utils/ImageTable.h"
#include "art/TinyFont.h"
#include "common/KhiWriter.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <set>
#include <string>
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

struct VillagerCells {
    int id;
    int firstColumn, lastColumn;
    int firstNumber;
    const char* sexTag;
    const char* ageTag;
    int figureTop, figureBottom; // drawn rows of the cell painted; 0, 0 all
};

constexpr VillagerCells c_villagerCells[] = {
#include "art/VillagerArt.inc"
};

const VillagerCells* VillagerCellsOf(int id, int column)
{
    for (const VillagerCells& v : c_villagerCells)
        if (v.id == id && column >= v.firstColumn && column <= v.lastColumn)
            return &v;
    return nullptr;
}

bool IsVillagerArt(int id)
{
    for (const VillagerCells& v : c_villagerCells)
        if (v.id == id)
            return true;
    return false;
}

// The furniture strips, which the house hit-tests through their masks.
constexpr int c_furnitureRanges[][2] = {{23, 328}, {393, 395}};

uint32_t Rgba(int r, int g, int b, int a = 255)
{
    return (uint32_t)r | ((uint32_t)g << 8) | ((uint32_t)b << 16) | ((uint32_t)a << 24);
}

// One colour per kind of image.
uint32_t KindColour(const ImageTableRow& row)
{
    switch (CImageTable::KindOf(row)) {
    case eImageKind_Plain:
        return Rgba(70, 110, 200);
    case eImageKind_Strip:
        return Rgba(60, 170, 80);
    case eImageKind_Grid:
        if (row.filesAcross != 0)
            return Rgba(40, 170, 170);
        return row.columns == 1 && row.rows == 1 ? Rgba(150, 80, 200) : Rgba(230, 140, 40);
    default:
        return 0;
    }
}

// One of 50 hues, for the looks of the villager strips.
uint32_t LookColour(int look)
{
    double h = (look % 50) * 6.0 / 50.0, f = h - (int)h;
    int v = 215, p = 90, q = (int)(215 - 125 * f), t = (int)(90 + 125 * f);
    switch ((int)h) {
    case 0:
        return Rgba(v, t, p);
    case 1:
        return Rgba(q, v, p);
    case 2:
        return Rgba(p, v, t);
    case 3:
        return Rgba(p, q, v);
    case 4:
        return Rgba(t, p, v);
    default:
        return Rgba(v, p, q);
    }
}

uint32_t Shade(uint32_t c, int percent)
{
    auto ch = [&](int shift) { return std::min(255, (int)((c >> shift) & 0xFF) * percent / 100); };
    return Rgba(ch(0), ch(8), ch(16), (int)(c >> 24));
}

const SizeRule& RuleFor(const ImageTableRow& row)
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

bool IsInvisible(const std::string& name)
{
    return name.find("nvisible") != std::string::npos || name.find("nisible") != std::string::npos;
}

// The night mask is laid over the whole house at up to 85 % opacity: a
// plain dark shade, so the house still shows through it at night.
bool IsShade(const std::string& name) { return name == "NightMask.png"; }

std::string DisplayName(const std::string& file)
{
    std::string name = file.substr(file.find('/') == std::string::npos ? 0 : file.find('/') + 1);
    size_t dot = name.rfind('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

class Canvas {
public:
    Canvas(int w, int h) : m_w(w), m_h(h), m_px((size_t)w * h, 0) {}
    int Width() const { return m_w; }
    int Height() const { return m_h; }
    std::vector<uint32_t>& Pixels() { return m_px; }
    uint32_t At(int x, int y) const { return m_px[(size_t)y * m_w + x]; }

    void Fill(int x1, int y1, int x2, int y2, uint32_t c)
    {
        for (int y = std::max(0, y1); y < std::min(m_h, y2); ++y)
            for (int x = std::max(0, x1); x < std::min(m_w, x2); ++x)
                m_px[(size_t)y * m_w + x] = c;
    }
    void Frame(int x1, int y1, int x2, int y2, uint32_t c)
    {
        Fill(x1, y1, x2, y1 + 1, c);
        Fill(x1, y2 - 1, x2, y2, c);
        Fill(x1, y1, x1 + 1, y2, c);
        Fill(x2 - 1, y1, x2, y2, c);
    }
    // Clears what lies outside the ellipse inscribed in the box.
    void KeepEllipse(int x1, int y1, int x2, int y2)
    {
        double cx = (x1 + x2) / 2.0, cy = (y1 + y2) / 2.0, rx = (x2 - x1) / 2.0, ry = (y2 - y1) / 2.0;
        for (int y = y1; y < y2; ++y)
            for (int x = x1; x < x2; ++x) {
                double dx = (x + 0.5 - cx) / rx, dy = (y + 0.5 - cy) / ry;
                if (dx * dx + dy * dy > 1.0)
                    m_px[(size_t)y * m_w + x] = 0;
            }
    }
    // Writes text in the box, wrapping at its width; returns false when
    // not even one character fits.
    bool Text(int x1, int y1, int x2, int y2, const std::string& text, uint32_t c)
    {
        int perLine = (x2 - x1 - 2) / art::c_iGlyphAdvance;
        int lines = (y2 - y1 - 2) / art::c_iLineAdvance;
        if (perLine < 1 || lines < 1)
            return false;
        for (size_t i = 0; i < text.size() && (int)(i / perLine) < lines; ++i) {
            const uint8_t* rows = art::FindGlyph(text[i]);
            int gx = x1 + 2 + (int)(i % perLine) * art::c_iGlyphAdvance;
            int gy = y1 + 2 + (int)(i / perLine) * art::c_iLineAdvance;
            for (int r = 0; rows && r < art::c_iGlyphHeight; ++r)
                for (int b = 0; b < art::c_iGlyphWidth; ++b)
                    if (rows[r] & (4 >> b))
                        Fill(gx + b, gy + r, gx + b + 1, gy + r + 1, c);
        }
        return true;
    }

private:
    int m_w, m_h;
    std::vector<uint32_t> m_px;
};

// One picture to stage: columns x rows cells of the rule's size.
struct Picture {
    std::string entry;   // the name the game looks up
    std::string stageAs; // the staged file's name
    std::string label;
    int columns, rows;
    int firstCell; // number of the picture's first cell in the whole image
    bool bFiller;  // a file row beyond the cells: one pixel high
};

void Paint(const Picture& pic, const ImageTableRow& row, const SizeRule& rule, const fs::path& stage,
           const fs::path& bundle)
{
    int cellW = std::max(1, (rule.width + rule.scale - 1) / rule.scale);
    int cellH = pic.bFiller ? 1 : std::max(1, (rule.height + rule.scale - 1) / rule.scale);
    Canvas canvas(cellW * pic.columns, cellH * pic.rows);
    bool bInvisible = IsInvisible(row.file);
    bool bFurniture = IsFurniture(row.id) && CImageTable::KindOf(row) == eImageKind_Strip;
    uint32_t base = bInvisible ? 0 : KindColour(row);
    const bool bShade = IsShade(row.file);
    if (bShade)
        canvas.Fill(0, 0, canvas.Width(), canvas.Height(), Rgba(6, 10, 34));
    for (int r = 0; r < pic.rows && !bShade; ++r)
        for (int c = 0; c < pic.columns; ++c) {
            int cell = pic.firstCell + r * pic.columns + c;
            int x1 = c * cellW, y1 = r * cellH;
            if (bInvisible)
                continue;
            int column = row.columns > 0 ? cell % row.columns : 0;
            if (const VillagerCells* v = VillagerCellsOf(row.id, column)) {
                // A look per row of the whole image; the cell names itself.
                int look = row.columns > 0 ? cell / row.columns : 0;
                uint32_t colour = LookColour(look);
                if (v->ageTag[0])
                    colour = Shade(colour, 75);
                int top = y1, bottom = y1 + cellH;
                if (v->figureBottom > v->figureTop) {
                    top = y1 + v->figureTop / rule.scale;
                    bottom = std::min(y1 + cellH, y1 + (v->figureBottom + rule.scale - 1) / rule.scale);
                }
                canvas.Fill(x1, top, x1 + cellW, bottom, colour);
                canvas.Frame(x1, top, x1 + cellW, bottom, Shade(colour, 50));
                std::string name = v->sexTag + std::to_string(v->firstNumber + column - v->firstColumn);
                canvas.Text(x1, top, x1 + cellW, bottom, name, Rgba(20, 20, 20));
                // The look's line where the figure has room for it; its
                // colour tells the look anyway.
                canvas.Text(x1, top + art::c_iLineAdvance, x1 + cellW, bottom, v->ageTag + std::to_string(look),
                            Rgba(255, 255, 255));
                continue;
            }
            canvas.Fill(x1, y1, x1 + cellW, y1 + cellH, Shade(base, cell % 2 ? 80 : 100));
            canvas.Frame(x1, y1, x1 + cellW, y1 + cellH, Shade(base, 50));
            if (bFurniture)
                canvas.KeepEllipse(x1, y1, x1 + cellW, y1 + cellH);
            if (pic.columns * pic.rows > 1 && cellW >= 12 && cellH >= 8)
                canvas.Text(x1 + cellW - 10, y1 + cellH - 8, x1 + cellW, y1 + cellH, std::to_string(cell % 100),
                            Rgba(255, 255, 255));
        }
    if (!bInvisible && !bShade && !pic.bFiller && !IsVillagerArt(row.id))
        canvas.Text(0, 0, cellW * std::min(pic.columns, 4), cellH, pic.label, Rgba(20, 20, 20));

    khi::Image img;
    img.name = pic.entry;
    img.width = (uint32_t)canvas.Width();
    img.height = (uint32_t)canvas.Height();
    img.flags = rule.flags;
    img.drawnWidth = (uint32_t)(rule.width * pic.columns);
    img.drawnHeight = pic.bFiller ? 1u : (uint32_t)(rule.height * pic.rows);
    img.rgba = canvas.Pixels();
    if (!khi::Write((stage / (pic.stageAs + ".khi")).string(), img))
        std::fprintf(stderr, "art: cannot stage %s\n", pic.entry.c_str());

    if (!bFurniture)
        return;
    // The mask covers the picture at its drawn size: per drawn row the index
    // of its run list, then the lists of {first x, length} words, each ended
    // by 0.
    int dw = (int)img.drawnWidth, dh = (int)img.drawnHeight;
    std::vector<uint16_t> words((size_t)dh, 0xFFFF);
    for (int y = 0; y < dh; ++y) {
        int py = y * canvas.Height() / dh;
        size_t start = words.size();
        for (int x = 0; x < dw && x < 1024;) {
            auto opaque = [&](int xx) { return (canvas.At(xx * canvas.Width() / dw, py) >> 24) != 0; };
            if (!opaque(x)) {
                ++x;
                continue;
            }
            int len = 0;
            while (x + len < dw && x + len < 1024 && len < 63 && opaque(x + len))
                ++len;
            words.push_back((uint16_t)(x | (len << 10)));
            x += len;
        }
        if (words.size() > start) {
            words.push_back(0);
            words[y] = (uint16_t)start;
        }
    }
    fs::path maskPath = bundle / (std::string(row.file) + ".msk");
    std::error_code ec;
    fs::create_directories(maskPath.parent_path(), ec);
    std::FILE* f = std::fopen(maskPath.string().c_str(), "wb");
    if (!f || words.size() > 0xFFFF) {
        std::fprintf(stderr, "art: cannot write %s\n", maskPath.c_str());
        if (f)
            std::fclose(f);
        return;
    }
    for (uint16_t w : words) {
        unsigned char b[2] = {(unsigned char)(w & 0xFF), (unsigned char)(w >> 8)};
        std::fwrite(b, 1, 2, f);
    }
    std::fclose(f);
}

// The pictures of one row: one for a plain image, strip or grid; one per
// file for a split image. The files of a split image hold equal shares of
// its cells. File rows beyond the cells' rows are one pixel high: the grid
// sums the heights of all file rows, and fewer extra pixels than it has rows
// vanish in the division, so every cell keeps the height of its file.
std::vector<Picture> PicturesOf(const ImageTableRow& row)
{
    std::vector<Picture> pics;
    std::string label = DisplayName(row.file);
    eImageKind kind = CImageTable::KindOf(row);
    int columns = kind == eImageKind_Plain ? 1 : std::max(1, row.columns);
    int rows = kind == eImageKind_Grid ? std::max(1, row.rows) : 1;
    if (row.filesAcross == 0) {
        pics.push_back({row.file, "img" + std::to_string(row.id), label, columns, rows, 0, false});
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
            pics.push_back({part, part, label + " " + std::to_string(x) + "," + std::to_string(y), perFileColumns,
                            bFiller ? 1 : perFileRows, first, bFiller});
        }
    return pics;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <stage folder> <bundle folder>\n", argv[0]);
        return 2;
    }
    fs::path stage = argv[1], bundle = argv[2];
    std::error_code ec;
    fs::create_directories(stage, ec);
    for (const auto& f : fs::directory_iterator(stage, ec))
        if (f.path().extension() == ".khi")
            fs::remove(f.path(), ec);
    std::set<std::string> staged;
    int count = 0;
    for (int i = 0; i < CImageTable::GetRowCount(); ++i) {
        const ImageTableRow& row = CImageTable::GetRows()[i];
        // Id 0 names no entry: an image that draws nothing.
        if (!row.file || row.id == 0)
            continue;
        for (const Picture& pic : PicturesOf(row)) {
            if (!staged.insert(pic.entry).second)
                continue; // rows sharing a file share its picture
            Paint(pic, row, RuleFor(row), stage, bundle);
            ++count;
        }
    }
    std::printf("art: %d placeholder pictures staged\n", count);
    return 0;
}
