// Content-map files of the wrong size or with garbage never crash and never
// leave the grid half-decoded.
#include "House/ContentMap.h"
#include "House/PathFinder.h"
#include "House/WalkPath.h"
#include "House/WorldMap.h"
#include "HouseTestState.h"
#include "support/ScriptedRandom.h"
#include <gtest/gtest.h>
#include <random>
#include <string>

namespace {

// Puts the low byte first whatever the host's byte order, four bytes to a cell.
std::string CellBytes(u32 w) { return std::string{(char)w, (char)(w >> 8), (char)(w >> 16), (char)(w >> 24)}; }

TEST(CmapFile, ShortFileFillsWhatItHolds)
{
    HouseTestState state;
    // Cell (0, 3) lies beyond the file's ten bytes, which hold cells 0 and 1 and half of cell 2.
    // Its terrain 9 must survive, so a short read may not clear the rest of the grid.
    ContentMap.SetCellInfo(0, 3, MakeCell(false, 9));
    const u32 w = CContentMap::EncodeCell(MakeCell(true, 21, 151, 12, 3));
    state.WriteData("cmap.dat", CellBytes(w) + CellBytes(w) + "\x01\x02");
    EXPECT_FALSE(ContentMap.ReadCmap());
    EXPECT_EQ(ContentMap.GetCellInfo(0, 1), MakeCell(true, 21, 151, 12, 3));
    EXPECT_EQ(ContentMap.GetCellInfo(0, 2), ContentCell()) << "a partial cell is not taken";
    EXPECT_EQ(ContentMap.GetCellInfo(0, 3).terrain, 9);
}

TEST(CmapFile, MissingFileKeepsTheGrid)
{
    HouseTestState state;
    ContentMap.SetCellInfo(7, 7, MakeCell(true, 4));
    EXPECT_FALSE(ContentMap.ReadCmap());
    EXPECT_EQ(ContentMap.GetCellInfo(7, 7), MakeCell(true, 4));
}

TEST(CmapFile, ExactAndLongFilesFillTheGridRowMajor)
{
    HouseTestState state;
    std::string bytes;
    // Each cell carries its own column and its row modulo 128, so a transposed read shows. Cell
    // (3, 200) is index 968, which gives 200 and 3; swapped, it would hold 3 and 72.
    for (i32 i = 0; i < ContentMap_c_iCells; ++i)
        bytes += CellBytes(CContentMap::EncodeCell(MakeCell(false, 7, i % 256, (i / 256) % 128)));
    state.WriteData("cmap.dat", bytes);
    EXPECT_TRUE(ContentMap.ReadCmap());
    EXPECT_EQ(ContentMap.GetCellInfo(3, 200), MakeCell(false, 7, 200, 3));
    // The extra bytes turn the result false, yet the last cell still reads 255 and 127, so none of
    // them reach the grid.
    state.WriteData("cmap.dat", bytes + std::string(1000, '\xff'));
    EXPECT_FALSE(ContentMap.ReadCmap()) << "too long is reported";
    EXPECT_EQ(ContentMap.GetCellInfo(255, 255), MakeCell(false, 7, 255, 127));
}

TEST(CmapFile, GarbageMapStillAnswersEveryQuery)
{
    HouseTestState state;
    // The fixed seed gives the same garbage on every run, so a failure can be repeated.
    std::mt19937 gen(7);
    std::string bytes;
    for (i32 i = 0; i < ContentMap_c_iCells; ++i)
        bytes += CellBytes((u32)gen());
    state.WriteData("cmap.dat", bytes);
    ASSERT_TRUE(ContentMap.ReadCmap());
    ScriptedRandom random;
    random.SetFallback(3);
    for (i32 id : {0, 19, 151, 255}) {
        vyoPoint pt = ContentMap.FindObject(id);
        EXPECT_TRUE(pt.x >= 0 && pt.x < 2048 && pt.y >= 0 && pt.y < 2048);
    }
    for (i32 t : {0, 2, 5, 7, 31})
        EXPECT_TRUE(CWorldMap::IsInside(ContentMap.RandomPointInTerrain(t)));
    vyoPoint open = ContentMap.FindOpenPosition(vyoPoint(800, 1500), -1, false);
    EXPECT_TRUE(CWorldMap::IsInside(open));
    CWalkPath path;
    path.FindPath(vyoPoint(100, 100), vyoPoint(1900, 1900), true);
    // Whether a path exists through the noise is left open; only its length is bounded.
    EXPECT_LE(path.GetCount(), WalkPath_c_iMaxPoints);
    ContentMap.ReplaceTerrain(8, 7, false, true, 0, 0);
}

} // namespace
