// The bundle's pictures as the art tool draws them: every image has a rule,
// what a rule cannot draw or draws empty fails, moving strips move, pieces
// named by a colour show it, masks and footprints take the drawn area, and
// the tool gives the same bytes on every run.
#include "Inventory/FurnitureDefs.h"
#include "Inventory/FurnitureManager.h"
#include "Inventory/ItemIds.h"
#include "Utils/ImageIds.h"
#include "Utils/ImageTable.h"
#include "art/ArtPainters.h"
#include "art/ArtStage.h"
#include "support/StagedArt.h"

#include <algorithm>

#include <array>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const ImageTableRow* RowOf(i32 id)
{
    const ImageTableRow* pRow = CImageTable::FindRow(id);
    return pRow && pRow->file ? pRow : nullptr;
}

std::string BaseName(const char* file)
{
    std::string s = file;
    s = s.substr(s.find('/') == std::string::npos ? 0 : s.find('/') + 1);
    return s.substr(0, s.rfind('.'));
}

std::vector<u8> Bytes(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    return std::vector<u8>((std::istreambuf_iterator<char>(in)), {});
}

// One cell of a staged picture: its pixels, row by row.
struct CellPixels {
    u32 w = 0, h = 0;
    std::vector<u32> px;
};

CellPixels Cut(const StagedPicture& pic, u32 columns, u32 column)
{
    CellPixels c;
    c.w = pic.width / columns;
    c.h = pic.height;
    for (u32 y = 0; y < c.h; ++y)
        for (u32 x = 0; x < c.w; ++x)
            c.px.push_back(pic.At(column * c.w + x, y));
    return c;
}

// Two pixels that a viewer tells apart: a channel or the opacity differs by
// more than an eighth (not the shading of an edge moved a fraction).
bool Unlike(u32 a, u32 b)
{
    for (int shift = 0; shift < 32; shift += 8)
        if (std::abs((int)((a >> shift) & 0xFF) - (int)((b >> shift) & 0xFF)) > 32)
            return true;
    return false;
}

// The share of the pixels opaque in either cell that differ between them.
double ChangedShare(const CellPixels& a, const CellPixels& b)
{
    size_t opaque = 0, changed = 0;
    for (size_t i = 0; i < a.px.size(); ++i) {
        if ((a.px[i] >> 24) == 0 && (b.px[i] >> 24) == 0)
            continue;
        ++opaque;
        changed += Unlike(a.px[i], b.px[i]);
    }
    return opaque ? (double)changed / opaque : 0.0;
}

struct AnimRow {
    const char* name;
    std::vector<std::array<int, 3>> frames;
};

const std::vector<AnimRow>& Animations()
{
    static const std::vector<AnimRow> rows = {
#define VILLAGER_ANIM(name, speed, mode, ...) {name, {__VA_ARGS__}},
#include "Villagers/VillagerAnimsBuiltin.inc"
#include "anims/LoadedAnims.inc"
#undef VILLAGER_ANIM
    };
    return rows;
}

// The stored cell of body cel iCel for one look: the strip file and column.
CellPixels BodyCel(bool bMale, int iCel, int iLook)
{
    const char* file = iCel < 32 ? (bMale ? "male_bodies" : "female_bodies")
                       : iCel < 47 ? (bMale ? "male_actions" : "female_actions")
                                   : (bMale ? "male_sit" : "female_sit");
    const int first = iCel < 32 ? 0 : iCel < 47 ? 32 : 47, columns = iCel < 32 ? 32 : iCel < 47 ? 15 : 9;
    const auto pic = ReadStagedArt(std::string(file) + "x0y" + std::to_string(iLook) + ".png");
    if (!pic)
        return {};
    return Cut(*pic, (u32)columns, (u32)(iCel - first));
}

// The hue of a colour in degrees, its saturation and value.
void Hsv(u32 c, double& h, double& s, double& v)
{
    const double r = (c & 0xFF) / 255.0, g = ((c >> 8) & 0xFF) / 255.0, b = ((c >> 16) & 0xFF) / 255.0;
    const double mx = std::max({r, g, b}), mn = std::min({r, g, b}), d = mx - mn;
    v = mx;
    s = mx > 0 ? d / mx : 0;
    if (d == 0)
        h = 0;
    else if (mx == r)
        h = 60 * std::fmod((g - b) / d + 6, 6.0);
    else if (mx == g)
        h = 60 * ((b - r) / d + 2);
    else
        h = 60 * ((r - g) / d + 4);
}

struct HueRange {
    const char* word;
    double from, to; // degrees; from > to wraps through red
};

// The colours a piece's name may give and the hues each may show.
constexpr HueRange c_hues[] = {
    {"SkyBlue", 190, 250}, {"SteelBlue", 190, 250}, {"Blue", 190, 250},   {"LandlordGreen", 70, 160},
    {"Green", 80, 160},    {"Red", 340, 15},        {"Rose", 320, 360},   {"Pink", 300, 350},
    {"Orange", 15, 45},    {"Org", 15, 45},         {"Brown", 10, 45},    {"Gold", 35, 60},
    {"Plumb", 285, 330},   {"Purple", 255, 300},    {"Yellow", 40, 65},
};

// Whether a colour word stands in a name on its own: a capital after
// anything or small letters after a separator, no small letter after it.
bool NamesColour(const std::string& name, const char* word)
{
    const size_t n = std::char_traits<char>::length(word);
    for (size_t at = 0; at + n <= name.size(); ++at) {
        bool bSame = true;
        for (size_t i = 0; i < n && bSame; ++i)
            bSame = std::tolower((unsigned char)name[at + i]) == std::tolower((unsigned char)word[i]);
        if (!bSame || (at + n < name.size() && std::islower((unsigned char)name[at + n])))
            continue;
        if (std::isupper((unsigned char)name[at]) || at == 0 || name[at - 1] == '_')
            return true;
    }
    return false;
}

bool InRange(double hue, const HueRange& r)
{
    return r.from <= r.to ? hue >= r.from && hue <= r.to : hue >= r.from || hue <= r.to;
}

} // namespace

TEST(ArtRules, EveryImageOfTheTableHasADrawingRule)
{
    for (i32 i = 0; i < CImageTable::GetRowCount(); ++i) {
        const ImageTableRow& row = CImageTable::GetRows()[i];
        if (row.file && row.id != 0) {
            EXPECT_NE(art::RuleFor(row.id), nullptr) << row.id << " " << row.file;
        }
    }
    EXPECT_EQ(art::RuleFor(ImageTable_c_iMaxId + 1), nullptr) << "a new image needs a rule of its own";
}

// A furniture name the rules do not know is refused, so that a new piece
// never falls back to a box; the picture checks refuse what is empty or
// stored larger than it is drawn.
TEST(ArtRules, WhatARuleCannotDrawOrDrawsEmptyIsRefused)
{
    ImageTableRow row = *RowOf(eImage_CouchBlue);
    art::Surface surface(40, 40);
    art::Cell cell{&row, "CouchBlue", 0, 0, 0, 4, 1, 40, 40, 4};
    EXPECT_TRUE(art::PaintFurniture(surface.Cr(), cell));
    cell.name = "Quuxlebox";
    EXPECT_FALSE(art::PaintFurniture(surface.Cr(), cell));

    khi::Image img;
    img.width = img.height = 4;
    img.drawnWidth = img.drawnHeight = 16;
    img.rgba.assign(16, 0);
    EXPECT_NE(art::CheckPicture(img, false), "") << "fully transparent";
    EXPECT_EQ(art::CheckPicture(img, true), "") << "unless it is meant to be";
    img.rgba[5] = 0x01000000;
    EXPECT_EQ(art::CheckPicture(img, false), "");
    img.drawnWidth = 2;
    EXPECT_NE(art::CheckPicture(img, false), "") << "stored larger than it is drawn";
    img.drawnWidth = 0;
    img.width = 4096;
    img.rgba.assign((size_t)4096 * 4, 0xFF000000);
    EXPECT_NE(art::CheckPicture(img, false), "") << "larger than a page";
}

// What the game shows frame after frame moves: consecutive cels of every
// villager animation (walks, runs, swimming, actions) differ in at least 5 %
// of their opaque pixels, and so do consecutive frames of the machines'
// strips and of the pets' steps.
TEST(ArtPictures, ConsecutiveFramesOfMovingStripsDiffer)
{
    int iPairs = 0;
    for (bool bMale : {true, false})
        for (int look : {0, 17, 49})
            for (const AnimRow& anim : Animations())
                for (size_t i = 1; i < anim.frames.size(); ++i) {
                    const int a = anim.frames[i - 1][0], b = anim.frames[i][0];
                    if (a < 0 || b < 0 || a == b || a > 55 || b > 55)
                        continue;
                    SCOPED_TRACE(std::string(anim.name) + " cels " + std::to_string(a) + ", " + std::to_string(b));
                    const CellPixels ca = BodyCel(bMale, a, look), cb = BodyCel(bMale, b, look);
                    ASSERT_FALSE(ca.px.empty() || cb.px.empty());
                    EXPECT_GE(ChangedShare(ca, cb), 0.05);
                    ++iPairs;
                }
    EXPECT_GT(iPairs, 300);
    for (i32 id = eImage_WasherAnimSE; id <= eImage_TVAnimBigE; ++id) {
        const ImageTableRow* pRow = RowOf(id);
        if (!pRow || id == eImage_Toolbox || id == eImage_ReefFish1 || id == eImage_ReefFish2 || id == eImage_ReefFish3 ||
            id == eImage_BeestriplargeFinal2 || id == eImage_Bubblestrip)
            continue;
        if (RowOf(id - 1) && std::string(RowOf(id - 1)->file) == pRow->file)
            continue; // shares the picture of the row before
        const auto pic = ReadStagedArt("img" + std::to_string(id));
        ASSERT_TRUE(pic) << id;
        for (i32 f = 1; f < pRow->columns; ++f)
            EXPECT_GE(ChangedShare(Cut(*pic, (u32)pRow->columns, (u32)f - 1), Cut(*pic, (u32)pRow->columns, (u32)f)), 0.05)
                << pRow->file << " frames " << f - 1 << ", " << f;
    }
    const auto pets = ReadStagedArt("pet_gridx0y0.png");
    ASSERT_TRUE(pets);
    for (u32 f = 1; f < 64; ++f)
        if (f % 8 != 0) {
            EXPECT_GE(ChangedShare(Cut(*pets, 76, f - 1), Cut(*pets, 76, f)), 0.05) << "pet frames " << f - 1 << ", " << f;
        }
}

// A piece whose name gives a colour shows it: the mean hue of its coloured
// pixels (saturated enough to have a hue) lies in that colour's range.
TEST(ArtPictures, PiecesNamedByAColourShowThatColour)
{
    int iChecked = 0;
    for (i32 i = 0; i < CFurnitureDefs::GetRowCount(); ++i) {
        const ImageTableRow* pRow = RowOf(CFurnitureDefs::GetRows()[i].image);
        if (!pRow || CImageTable::KindOf(*pRow) != eImageKind_Strip)
            continue;
        const std::string name = BaseName(pRow->file);
        const HueRange* range = nullptr;
        for (const HueRange& r : c_hues)
            if (!range && NamesColour(name, r.word))
                range = &r;
        if (!range)
            continue;
        const auto pic = ReadStagedArt("img" + std::to_string(pRow->id));
        ASSERT_TRUE(pic) << name;
        double sx = 0, sy = 0;
        for (u32 px : pic->rgba) {
            double h, s, v;
            Hsv(px, h, s, v);
            if ((px >> 24) < 128 || s < 0.25 || v < 0.15)
                continue;
            sx += std::cos(h * M_PI / 180) * s;
            sy += std::sin(h * M_PI / 180) * s;
        }
        const double mean = std::fmod(std::atan2(sy, sx) * 180 / M_PI + 360, 360.0);
        EXPECT_TRUE(InRange(mean, *range)) << name << ": mean hue " << mean << " outside " << range->word;
        ++iChecked;
    }
    EXPECT_GT(iChecked, 80);
}

// Every staged picture holds something opaque (but the invisible buttons and
// the empty picture, and the one-pixel rows that pad split images) and is
// stored no larger than it is drawn.
TEST(ArtPictures, NoPictureIsEmptyOrLargerThanItsUse)
{
    const std::string allowedEmpty[] = {"img" + std::to_string(eImage_InisiblePortraitButton),
                                        "img" + std::to_string(eImage_InvisibleBankButton),
                                        "img" + std::to_string(eImage_Empty1)};
    int iPictures = 0;
    for (const auto& f : fs::directory_iterator(std::string(KH_GEN_DIR) + "/atlas-src/art")) {
        if (f.path().extension() != ".khi")
            continue;
        const std::string name = f.path().stem().string();
        const auto pic = ReadStagedArt(name);
        ASSERT_TRUE(pic) << name;
        ++iPictures;
        EXPECT_LE(pic->width, pic->drawnWidth) << name;
        EXPECT_LE(pic->height, pic->drawnHeight) << name;
        if (pic->height == 1 || std::find(std::begin(allowedEmpty), std::end(allowedEmpty), name) != std::end(allowedEmpty))
            continue;
        bool bAny = false;
        for (u32 px : pic->rgba)
            bAny = bAny || (px >> 24) != 0;
        EXPECT_TRUE(bAny) << name << " is empty";
    }
    EXPECT_GT(iPictures, 1300);
}

// The hit mask of a furniture strip covers exactly its opaque pixels, and
// its footprint exactly the cells whose middle is opaque in the lower half
// of the first frame, where the piece meets the floor.
TEST(ArtPictures, MasksAndFootprintsTakeTheDrawnArea)
{
    int iPieces = 0;
    for (i32 i = 0; i < CFurnitureDefs::GetRowCount(); ++i) {
        const FurnitureDefinition& def = CFurnitureDefs::GetRows()[i];
        const ImageTableRow* pRow = RowOf(def.image);
        if (CFurnitureManager::IsPet(def.id) || !pRow || CImageTable::KindOf(*pRow) != eImageKind_Strip)
            continue;
        SCOPED_TRACE(pRow->file);
        const auto pic = ReadStagedArt("img" + std::to_string(pRow->id));
        ASSERT_TRUE(pic);
        const std::vector<u8> mask = Bytes(std::string(KH_BUNDLE_DIR) + "/" + pRow->file + ".msk");
        ASSERT_GE(mask.size(), (size_t)pic->drawnHeight * 2);
        auto word = [&](size_t k) { return (u32)(mask[2 * k] | mask[2 * k + 1] << 8); };
        auto opaque = [&](u32 x, u32 y) { return pic->Alpha(x * pic->width / pic->drawnWidth, y * pic->height / pic->drawnHeight) != 0; };
        for (u32 y = 0; y < pic->drawnHeight; y += 7) {
            std::vector<bool> covered(pic->drawnWidth, false);
            if (word(y) != 0xFFFF)
                for (size_t k = word(y); word(k) != 0; ++k)
                    for (u32 x = word(k) & 0x3FF, n = word(k) >> 10; n > 0; --n, ++x)
                        covered[x] = true;
            for (u32 x = 0; x < pic->drawnWidth && x < 1024; ++x)
                ASSERT_EQ(covered[x], opaque(x, y)) << "mask at " << x << "," << y;
        }
        const std::vector<u8> fp = Bytes(std::string(KH_BUNDLE_DIR) + "/" + CFurnitureManager::GetFootprintFileName(def.id));
        ASSERT_GE(fp.size(), 32u);
        auto i32At = [&](size_t at) { return (i32)(fp[at] | fp[at + 1] << 8 | fp[at + 2] << 16 | (u32)fp[at + 3] << 24); };
        const i32 ox = i32At(16), oy = i32At(20), w = i32At(24), h = i32At(28);
        const i32 shift = def.id <= 725 ? 8 : 0, frameW = (i32)pic->drawnWidth / pRow->columns;
        const bool bSpots = def.layer == 5 || def.layer == 6;
        for (i32 r = 0; r < h - (bSpots ? 1 : 0); ++r)
            for (i32 c = 0; c < w; ++c) {
                const i32 x = c * 8 + shift - ox + 4, y = r * 8 + shift - oy + 4;
                const bool bCell = i32At(32 + 4 * (size_t)(r * w + c)) != 0;
                const bool bDrawn = x >= 0 && x < frameW && y >= (i32)pic->drawnHeight / 2 && opaque((u32)x, (u32)y);
                EXPECT_EQ(bCell, bDrawn) << "footprint cell " << c << "," << r;
            }
        ++iPieces;
    }
    EXPECT_EQ(iPieces, 302);
}

// The tool run twice, into fresh folders, stages the same bytes as the
// build did: pictures, house tiles and masks.
TEST(ArtPictures, TwoRunsGiveTheSameBytes)
{
    const fs::path root = fs::path(KH_TEST_TMP) / "art-runs";
    fs::remove_all(root);
    for (const char* run : {"a", "b"}) {
        fs::create_directories(root / run / "bundle");
        fs::copy_file(fs::path(KH_BUNDLE_DIR) / "cmap.dat", root / run / "bundle" / "cmap.dat");
        const std::string command = std::string("\"") + KH_ART_EXE + "\" \"" + (root / run / "stage").string() + "\" \"" +
                                    (root / run / "bundle").string() + "\" --plan \"" + KH_HOUSE_PLAN + "\" > /dev/null";
        ASSERT_EQ(std::system(command.c_str()), 0);
    }
    int iFiles = 0;
    for (const auto& f : fs::recursive_directory_iterator(root / "a")) {
        if (!f.is_regular_file())
            continue;
        const fs::path rel = fs::relative(f.path(), root / "a");
        ASSERT_EQ(Bytes(f.path()), Bytes(root / "b" / rel)) << rel;
        if (rel.begin()->string() == "stage") {
            ASSERT_EQ(Bytes(f.path()), Bytes(fs::path(KH_GEN_DIR) / "atlas-src/art" / rel.filename())) << rel;
        }
        ++iFiles;
    }
    EXPECT_GT(iFiles, 1600);
    fs::remove_all(root);
}

namespace {

struct OverlayPlace {
    i32 image, x, y, item; // item: the expansion it waits for, -1 a style
};

std::vector<OverlayPlace> OverlayPlaces()
{
    std::vector<OverlayPlace> out;
#define KH_OVERLAY_STYLE(firstItem, lastItem, firstImage, x, y, noneImage)                                             \
    for (i32 k = 0; k <= (i32)(lastItem) - (i32)(firstItem); ++k)                                                      \
        out.push_back({(i32)(firstImage) + k, x, y, -1});
#define KH_OVERLAY_EXPANSION(item, state, image, x, y) out.push_back({image, x, y, item});
#include "House/HouseOverlayRows.inc"
#undef KH_OVERLAY_STYLE
#undef KH_OVERLAY_EXPANSION
    return out;
}

// The terrain of the locked area each expansion opens, from the house's
// fixed points.
i32 LockTerrain(i32 item)
{
    std::ifstream in(fs::path(KH_HOUSE_PLAN).parent_path() / "fixed-points.txt");
    std::string op;
    for (std::string line; std::getline(in, line);) {
        std::istringstream words(line);
        i32 n = 0, t = 0;
        if (words >> op >> n >> t && op == "locked" && n == item)
            return t;
    }
    return -1;
}

} // namespace

// The room overlays take the shape of their room in the content map: an
// expansion's picture shows only over the locked area it opens (where it
// reaches it), a remodel style only over floor and walls, and none is an
// opaque box over the yard.
TEST(ArtPictures, OverlaysSitInTheirRooms)
{
    const std::vector<u8> bytes = Bytes(fs::path(KH_BUNDLE_DIR) / "cmap.dat");
    ASSERT_EQ(bytes.size(), 256u * 256u * 4u);
    auto terrain = [&](i32 wx, i32 wy) {
        const size_t at = 4 * ((size_t)(wy / 8) * 256 + (size_t)(wx / 8));
        const u32 v = bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 | (u32)bytes[at + 3] << 24;
        return (i32)(((v >> 1) & 7) | (((v >> 30) & 3) << 3));
    };
    int iInRoom = 0;
    for (const OverlayPlace& place : OverlayPlaces()) {
        const auto pic = ReadStagedArt("img" + std::to_string(place.image));
        ASSERT_TRUE(pic) << place.image;
        const i32 lock = place.item >= 0 ? LockTerrain(place.item) : -1;
        auto terrainUnder = [&](u32 x, u32 y) {
            const i32 wx = place.x + (i32)(x * pic->drawnWidth / pic->width), wy = place.y + (i32)(y * pic->drawnHeight / pic->height);
            return wx < 2048 && wy < 2048 ? terrain(wx, wy) : 2;
        };
        size_t onLock = 0, opaque = 0, offRoom = 0;
        for (u32 y = 0; y < pic->height; ++y)
            for (u32 x = 0; x < pic->width; ++x)
                onLock += lock >= 0 && terrainUnder(x, y) == lock;
        for (u32 y = 0; y < pic->height; ++y)
            for (u32 x = 0; x < pic->width; ++x) {
                const i32 t = terrainUnder(x, y);
                if (pic->Alpha(x, y) == 0)
                    continue;
                ++opaque;
                const bool bRoom = place.item < 0 ? t == 1 || t == 6 || t == 7 : (onLock ? t == lock : t != 2 && t != 3);
                offRoom += !bRoom;
            }
        SCOPED_TRACE(place.image);
        EXPECT_GT(opaque, 0u);
        if (lock >= 0 && onLock == 0)
            continue; // the picture does not reach its area: it lies on the floor under it
        EXPECT_EQ(offRoom, 0u) << "drawn outside its room";
        ++iInRoom;
    }
    EXPECT_GE(iInRoom, 20);
}
