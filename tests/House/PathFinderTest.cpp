/*
 * Runs path searches over a small hand-made map and checks the points they leave in a walk path,
 * then walks those points while the map changes. A search spreads distances from the destination
 * into the global PathField, and the path steps from the start towards lower values. The map is
 * global too, so each test puts down its walls and water before it searches. Later tests change
 * the map after a search, to check that walking, stepping and the next search go by the current
 * cells.
 */
#include "House/ContentMap.h"
#include "House/PathFinder.h"
#include "House/WalkPath.h"
#include "HouseTestState.h"
#include <gtest/gtest.h>
#include <functional>
#include <memory>
#include <string>

namespace {

// The row gives y and the column gives x, in cells of 8 world units: row 10, column 20 is the
// point (164, 84).
vyoPoint CellCentre(i32 iRow, i32 iColumn) { return vyoPoint(iColumn * 8 + 4, iRow * 8 + 4); }

class PathFinderTest : public ::testing::Test {
protected:
    HouseTestState m_state;
    CWalkPath m_path;
};

TEST_F(PathFinderTest, OpenFloorPathsPreferDiagonals)
{
    // A destination cell and the one step that every point of the path must repeat.
    struct Case { i32 toRow, toCol, dRow, dCol; };
    const Case cases[] = {
        {20, 20, 1, 1},    // ten diagonal steps down-right
        {10, 20, 0, 1},    // no diagonal lowers the distance: ten steps right
        {0 + 1, 1, -1, -1},
        {10, 1, 0, -1},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(m_path.FindPath(CellCentre(10, 10), CellCentre(c.toRow, c.toCol), false));
        // A diagonal step covers a row and a column at once, so the longer of the two distances is
        // the number of steps.
        i32 iSteps = std::max(std::abs(c.toRow - 10), std::abs(c.toCol - 10));
        ASSERT_EQ(m_path.GetCount(), iSteps);
        // The start is not part of the path: point 0 is already one step away, and the last point
        // is the destination's centre.
        for (i32 i = 0; i < iSteps; ++i)
            EXPECT_EQ(m_path.GetPoint(i), CellCentre(10 + c.dRow * (i + 1), 10 + c.dCol * (i + 1))) << i;
        EXPECT_EQ(m_path.GetReadIndex(), 0);
    }
}

TEST_F(PathFinderTest, PathGoesAroundAWall)
{
    // The wall fills column 15 from row 5 to row 40, so the straight way along row 20 is shut and
    // the path must round one end.
    FillCells(5, 15, 40, 15, MakeCell(true, 7));
    ASSERT_TRUE(m_path.FindPath(CellCentre(20, 10), CellCentre(20, 20), false));
    EXPECT_EQ(m_path.GetPoint(m_path.GetCount() - 1), CellCentre(20, 20));
    for (i32 i = 0; i < m_path.GetCount(); ++i)
        EXPECT_FALSE(ContentMap.IsBlocking(m_path.GetPoint(i))) << i;
}

TEST_F(PathFinderTest, RefusedDestinationsLeaveThePathAlone)
{
    // These four points are the mark that the refused searches below must leave in place.
    ASSERT_TRUE(m_path.FindPath(CellCentre(10, 10), CellCentre(10, 14), false));
    ContentMap.SetCellInfo(30, 30, MakeCell(true, 7));
    ContentMap.SetCellInfo(31, 31, MakeCell(false, 5));
    // In turn: a blocked cell, water on a dry path, one unit past the right edge, and a whole cell
    // above the top.
    const vyoPoint refused[] = {CellCentre(30, 30), CellCentre(31, 31), vyoPoint(2048, 100), vyoPoint(100, -8)};
    for (vyoPoint to : refused) {
        EXPECT_FALSE(m_path.FindPath(CellCentre(10, 10), to, false));
        // The accepted search had a real destination; after a refusal the field must no longer
        // name one.
        EXPECT_EQ(PathField.iDestX, -1);
        EXPECT_EQ(m_path.GetCount(), 4);
    }
    // Water is fine for a path that allows it.
    EXPECT_TRUE(m_path.FindPath(CellCentre(10, 10), CellCentre(31, 31), true));
    EXPECT_TRUE(m_path.AllowsWater());
}

TEST_F(PathFinderTest, DestinationJustLeftOfTheWorldCountsAsColumnZero)
{
    // Integer division drops the fraction towards zero, so -7 / 8 is column 0, while -8 / 8 would
    // be -1 and off the world.
    ASSERT_TRUE(CPathFinder::BuildDistanceField(vyoPoint(-7, 100), CellCentre(12, 5), false));
    EXPECT_EQ(PathField.aDistance[12 * 256 + 0], 1);
    // The cell just below the destination is open on the map but still reads as blocked: the wave
    // does not spread along the edge column.
    EXPECT_EQ(PathField.aDistance[13 * 256 + 0], PathField_c_uBlocked);
    // The field keeps the point as it was given, not moved into the world.
    EXPECT_EQ(PathField.iDestX, -7);
}

TEST_F(PathFinderTest, UnreachableAndSameCellGiveNoPath)
{
    FillCells(20, 20, 24, 24, MakeCell(true, 7));
    // The destination itself is free, but a closed ring of blocked cells surrounds it, so the
    // search is accepted and then finds no way.
    ContentMap.SetCellInfo(22, 22, MakeCell(false, 7));
    EXPECT_FALSE(m_path.FindPath(CellCentre(10, 10), CellCentre(22, 22), false));
    EXPECT_EQ(m_path.GetCount(), 0);
    // 81 / 8 and 86 / 8 are both 10, so there is no step to take although the points differ.
    EXPECT_FALSE(m_path.FindPath(vyoPoint(81, 81), vyoPoint(86, 86), false)) << "same cell";
}

TEST_F(PathFinderTest, StartOnABlockedCellWalksOut)
{
    // A walker left standing on a piece: the wave never takes its cell.
    ContentMap.SetCellInfo(11, 11, MakeCell(true, 7));
    ASSERT_TRUE(m_path.FindPath(CellCentre(11, 11), CellCentre(11, 30), false));
    EXPECT_EQ(m_path.GetPoint(m_path.GetCount() - 1), CellCentre(11, 30));
    // Walled in all round, it stays.
    FillCells(10, 10, 12, 12, MakeCell(true, 7));
    EXPECT_FALSE(m_path.FindPath(CellCentre(11, 11), CellCentre(11, 30), false));
}

TEST_F(PathFinderTest, StartOffTheWorldStartsFromTheEdgeCell)
{
    ASSERT_TRUE(m_path.FindPath(vyoPoint(2100, 84), CellCentre(10, 240), false));
    // 2100 / 8 is 262, past the last column, so the walk starts from column 255 and its first
    // point is one cell inward.
    EXPECT_EQ(m_path.GetPoint(0).x, 254 * 8 + 4);
    EXPECT_EQ(m_path.GetPoint(m_path.GetCount() - 1), CellCentre(10, 240));
    EXPECT_LT(m_path.GetCount(), 20);
}

TEST_F(PathFinderTest, LongPathsStopAtFiveHundredPoints)
{
    // A serpentine: walls every 4 columns with the gap at alternate ends.
    for (i32 c = 4; c < 252; c += 4) {
        bool bGapTop = (c / 4) % 2 == 0;
        // Odd walls cover rows 1 to 252 and even ones rows 3 to 254, so every crossing runs nearly
        // the full height. With 62 walls the whole way is many times longer than the limit.
        FillCells(bGapTop ? 3 : 1, c, bGapTop ? 254 : 252, c, MakeCell(true, 7));
    }
    ASSERT_TRUE(m_path.FindPath(CellCentre(128, 2), CellCentre(128, 253), false));
    EXPECT_EQ(m_path.GetCount(), WalkPath_c_iMaxPoints);
    // The search still succeeds, but the path ends short of the destination.
    EXPECT_NE(m_path.GetPoint(499), CellCentre(128, 253));
}

TEST_F(PathFinderTest, FurnitureAcrossABuiltPathStopsTheWalker)
{
    ASSERT_TRUE(m_path.FindPath(CellCentre(10, 10), CellCentre(10, 20), false));
    const u32 aCells[3] = {
        CContentMap::EncodeCell(MakeCell(true, 0, 19)),
        CContentMap::EncodeCell(MakeCell(true, 0, 19)),
        CContentMap::EncodeCell(MakeCell(true, 0, 19)),
    };
    // One cell wide and three high, put down at column 15, rows 9 to 11, so its middle cell lies
    // on the path. The covered cells are kept to lift the piece again.
    FootprintView view{0, 0, 1, 3, aCells};
    auto pCovered = ContentMap.StampFootprint(view, vyoPoint(15 * 8, 9 * 8), true);
    for (i32 i = 0; i < 4; ++i)
        EXPECT_EQ(m_path.NextPoint(), CellCentre(10, 11 + i));
    EXPECT_EQ(m_path.NextPoint(), vyoPoint(-1, -1));
    EXPECT_EQ(m_path.GetReadIndex(), 5) << "the covered point is consumed";
    ContentMap.RestoreFootprint(view, vyoPoint(15 * 8, 9 * 8), *pCovered);
    // The walk resumes at column 16, because the refused point at column 15 was already used up.
    EXPECT_EQ(m_path.NextPoint(), CellCentre(10, 16));
}

TEST_F(PathFinderTest, NextPointEndsAndHonoursWater)
{
    ASSERT_TRUE(m_path.FindPath(CellCentre(10, 10), CellCentre(10, 12), false));
    // The cell turns to water after the path was built, so only a check made while walking can
    // notice it.
    ContentMap.SetCellInfo(10, 12, MakeCell(false, 5));
    EXPECT_EQ(m_path.NextPoint(), CellCentre(10, 11));
    EXPECT_FALSE(m_path.IsAtEnd());
    EXPECT_EQ(m_path.NextPoint(), vyoPoint(-1, -1)) << "water on a dry path";
    EXPECT_TRUE(m_path.IsAtEnd());
    EXPECT_EQ(m_path.NextPoint(), vyoPoint(-1, -1));
    m_path.Truncate(1);
    EXPECT_EQ(m_path.GetCount(), 1);
    // A length beyond the current count must not bring points back.
    m_path.Truncate(5);
    EXPECT_EQ(m_path.GetCount(), 1);
    m_path.Clear();
    EXPECT_EQ(m_path.GetCount(), 0);
    // The read index is 1 here, unlike after a successful search, which sets it to 0.
    EXPECT_EQ(m_path.GetReadIndex(), 1);
}

// The search keeps what it derives from the whole map between searches; every
// way of changing the map must show in the next search, dry or wet.
TEST_F(PathFinderTest, EverySearchSeesTheMapAsItIsNow)
{
    const vyoPoint from = CellCentre(10, 10), to = CellCentre(10, 20), across = CellCentre(10, 15);
    // Searches along row 10 and tells whether the path enters cell (10, 15), as it does when
    // nothing is in the way.
    auto passesAcross = [&](bool bWater) {
        EXPECT_TRUE(m_path.FindPath(from, to, bWater));
        for (i32 i = 0; i < m_path.GetCount(); ++i)
            if (m_path.GetPoint(i) == across)
                return true;
        return false;
    };
    const u32 uBlocking = CContentMap::EncodeCell(MakeCell(true, 0, 19));
    const FootprintView piece{0, 0, 1, 1, &uBlocking};
    std::string cmap(ContentMap_c_uFileBytes, '\0');
    cmap[4 * (10 * 256 + 15)] = 1;
    m_state.WriteData("blocked.dat", cmap);
    std::unique_ptr<CoveredCells> pCovered;
    struct Case { const char* szChange; std::function<void()> change; bool bDry, bWet; };
    // The order matters: each case starts from the map the last one left, and lifting the piece
    // needs the cells saved when it was stamped.
    const Case cases[] = {
        {"a cell set", [] { ContentMap.SetCellInfo(10, 15, MakeCell(true, 7)); }, false, false},
        {"the map cleared", [] { ContentMap.Clear(); }, true, true},
        {"water", [] { ContentMap.SetCellInfo(10, 15, MakeCell(false, 5)); }, false, true},
        {"a piece stamped", [&] { ContentMap.Clear(); pCovered = ContentMap.StampFootprint(piece, CContentMap::CellToWorld(10, 15), true); },
         false, false},
        {"the piece lifted", [&] { ContentMap.RestoreFootprint(piece, CContentMap::CellToWorld(10, 15), *pCovered); }, true, true},
        {"terrain replaced", [&] {
             ContentMap.SetCellInfo(10, 15, MakeCell(false, 8));
             // This search takes in the cell just set, so that the terrain replacement alone is
             // left for the next one to notice.
             passesAcross(false);
             ContentMap.ReplaceTerrain(8, 9, true, false, 0, 0);
         }, false, false},
        {"a map read", [&] { ContentMap.ReadCmapFile(m_state.GetDataPath("blocked.dat")); }, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.szChange);
        // Both kinds of search run before the change, so anything kept from them is out of date
        // afterwards and would show.
        passesAcross(false);
        passesAcross(true);
        c.change();
        EXPECT_EQ(passesAcross(false), c.bDry);
        EXPECT_EQ(passesAcross(true), c.bWet);
    }
}

TEST_F(PathFinderTest, StepDownhillRebuildsOnceWhenTheMapChanged)
{
    ASSERT_TRUE(m_path.FindPath(CellCentre(10, 10), CellCentre(20, 20), false));
    ContentMap.SetCellInfo(11, 11, MakeCell(true, 7));
    // The diagonal cell is now blocked. With true no rebuild is made and there is no step; with
    // false the field is rebuilt and a step is found.
    EXPECT_EQ(CPathFinder::StepDownhill(m_path, CellCentre(10, 10), true), vyoPoint(-1, -1));
    vyoPoint pt = CPathFinder::StepDownhill(m_path, CellCentre(10, 10), false);
    // Both cells are ten steps from the destination, so either answer is right.
    EXPECT_TRUE(pt == CellCentre(11, 10) || pt == CellCentre(10, 11)) << pt.x << "," << pt.y;
    EXPECT_EQ(CPathFinder::StepDownhill(m_path, vyoPoint(-9, 5000), false), vyoPoint(-1, -1));
}

} // namespace
