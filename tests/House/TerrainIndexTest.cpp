// The content map draws a random point of a terrain from its terrain index.
// The points and the draws must stay those of a sweep of the whole map
// (count the free cells of the terrain, draw one, walk to it in row-major
// order), on the generated house, on a map of noise, and after every kind of
// change to the grid.
#include "House/ContentMap.h"
#include <memory>
#include "HouseTestState.h"
#include "support/ScriptedRandom.h"
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

namespace {

// The sweep the index replaces, kept as the reference: the free cells of
// the terrain in row-major order (terrain 0: every free cell).
std::vector<vyoPoint> SweptCells(i32 iTerrain)
{
    std::vector<vyoPoint> cells;
    for (i32 r = 0; r < 256; ++r)
        for (i32 c = 0; c < 256; ++c) {
            ContentCell cell = ContentMap.GetCellInfo(r, c);
            if (!cell.blocking && (iTerrain == 0 || cell.terrain == iTerrain))
                cells.emplace_back(c, r);
        }
    return cells;
}

// One of the swept cells drawn, with its offsets in the cell; none: the
// same of any terrain, then the world's middle.
vyoPoint SweptPoint(const std::vector<vyoPoint>& cells, const std::vector<vyoPoint>& anyCells)
{
    if (cells.empty())
        return &cells != &anyCells ? SweptPoint(anyCells, anyCells) : vyoPoint(1024, 1024);
    const vyoPoint cell = cells[(size_t)RandomInt((i32)cells.size())];
    i32 dx = RandomInt(8);
    i32 dy = RandomInt(8);
    return vyoPoint(cell.x * 8 + dx, cell.y * 8 + dy);
}

struct Drawn {
    vyoPoint pt;
    std::vector<int> asked;
};

// Draws with a source that answers every n with seed % n.
template <typename Draw>
Drawn DrawWith(int iSeed, Draw draw)
{
    ScriptedRandom random;
    random.SetFallback(iSeed);
    Drawn d;
    d.pt = draw();
    d.asked = random.Asked();
    return d;
}

// Every terrain (and ids outside the terrains) against the sweep, with draws
// at the first cell, the last, and spread between.
void ExpectSameAsTheSweep(const char* szMap)
{
    constexpr int c_aSeeds[] = {0, 1, 7, 255, 256, 257, 4099, 65535, 1 << 20, 2147483647};
    const std::vector<vyoPoint> anyCells = SweptCells(0);
    for (i32 t : {0, 1, 2, 3, 5, 7, 8, 9, 12, 16, 21, 30, 31, -1, 32, 99}) {
        const std::vector<vyoPoint> cells = t == 0 ? anyCells : SweptCells(t);
        for (int iSeed : c_aSeeds) {
            const Drawn swept = DrawWith(iSeed, [&] { return SweptPoint(t == 0 ? anyCells : cells, anyCells); });
            const Drawn indexed = DrawWith(iSeed, [&] { return ContentMap.RandomPointInTerrain(t); });
            EXPECT_EQ(indexed.pt, swept.pt) << szMap << ", terrain " << t << ", seed " << iSeed;
            EXPECT_EQ(indexed.asked, swept.asked) << szMap << ", terrain " << t << ", seed " << iSeed;
        }
    }
}

TEST(TerrainIndex, DrawsTheSweptPointOnTheGeneratedHouseAndOnNoise)
{
    HouseTestState state;
    ASSERT_TRUE(ContentMap.ReadCmapFile(KH_BUNDLE_DIR "/cmap.dat")) << "the generated house " KH_BUNDLE_DIR "/cmap.dat";
    ExpectSameAsTheSweep("the generated house");

    std::mt19937 gen(11);
    std::string bytes;
    for (i32 i = 0; i < ContentMap_c_iCells; ++i) {
        u32 w = (u32)gen();
        for (i32 b = 0; b < 4; ++b)
            bytes += (char)((w >> (8 * b)) & 0xFFu);
    }
    state.WriteData("cmap.dat", bytes);
    ASSERT_TRUE(ContentMap.ReadCmap());
    ExpectSameAsTheSweep("noise");
}

TEST(TerrainIndex, FollowsEveryChangeOfTheGrid)
{
    HouseTestState state;
    ASSERT_TRUE(ContentMap.ReadCmapFile(KH_BUNDLE_DIR "/cmap.dat"));
    ExpectSameAsTheSweep("loaded");

    // A single cell: a free cell of terrain 9 in a row of its own, then
    // blocked again, then a whole row freed.
    ContentMap.SetCellInfo(3, 200, MakeCell(false, 9));
    ExpectSameAsTheSweep("one cell set");
    ContentMap.SetCellInfo(3, 200, MakeCell(true, 9));
    ExpectSameAsTheSweep("the cell blocked");
    FillCells(250, 0, 250, 255, MakeCell(false, 31));
    ExpectSameAsTheSweep("a row freed");

    // A footprint stamped and lifted.
    std::vector<u32> cells(12 * 7, CContentMap::EncodeCell(MakeCell(true, 12, 40)));
    cells[5] = CContentMap::EncodeCell(MakeCell(false, 16, 40));
    FootprintView view{0, 0, 12, 7, cells.data()};
    std::unique_ptr<CoveredCells> covered = ContentMap.StampFootprint(view, vyoPoint(800, 1480), true);
    ASSERT_TRUE(covered);
    ExpectSameAsTheSweep("stamped");
    ContentMap.RestoreFootprint(view, vyoPoint(800, 1480), *covered);
    ExpectSameAsTheSweep("lifted");

    // A house expansion's relabelling, and a map emptied.
    ContentMap.ReplaceTerrain(7, 8, false, false, 0, 0);
    ExpectSameAsTheSweep("relabelled");
    ContentMap.ReplaceTerrain(8, 7, true, false, 0, 0);
    ExpectSameAsTheSweep("relabelled and blocked");
    ContentMap.Clear();
    ExpectSameAsTheSweep("cleared");
    FillCells(0, 0, 255, 255, MakeCell(true, 7));
    ExpectSameAsTheSweep("all blocked");
}

} // namespace
