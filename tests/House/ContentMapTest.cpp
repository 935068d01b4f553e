/*
 * Checks the content map, a grid of 256 by 256 cells of 8 px, each packed into a 32-bit word with
 * a blocking flag, terrain, object, room and placement rule. The tests write cells, stamp
 * footprints or relabel terrain on the global ContentMap, then compare what its lookups, searches
 * and placement checks answer. Cells are addressed as row, column while points are x, y, so the
 * two orders swap throughout. Searches that draw at random run against a ScriptedRandom, whose
 * Push names the result and then the number of candidates, which pins both the candidate list and
 * its order.
 */
#include "House/ContentMap.h"
#include "HouseTestState.h"
#include "support/ScriptedRandom.h"
#include <gtest/gtest.h>
#include <cstdint>
#include <memory>

namespace {

class ContentMapTest : public ::testing::Test {
protected:
    // gtest builds a new fixture for every test, so this state is set up afresh each time,
    // although the tests all write to the one global grid.
    HouseTestState m_state;
};

TEST_F(ContentMapTest, EncodingPutsEachFieldInItsBits)
{
    // Terrain and object are split over separate bits. Terrain 21 is 2 * 8 + 5: the 5 sits in bits
    // 1-3 and the 2 in bits 30-31. Object 151 is 128 + 23: the 128 is bit 29 and the 23 sits in
    // bits 11-17.
    u32 w = CContentMap::EncodeCell(MakeCell(false, 21, 151));
    EXPECT_EQ((w >> 1) & 7u, 5u);
    EXPECT_EQ(w >> 30, 2u);
    EXPECT_EQ((w >> 29) & 1u, 1u);
    EXPECT_EQ((w >> 11) & 0x7Fu, 23u);
    EXPECT_EQ(w & 0x7F0u, 0u) << "reserved bits stay clear";

    ContentMap.SetCellInfo(40, 30, MakeCell(false, 21, 151));
    // The point (243, 327) is inside the cell, not on its corner; dividing by 8 and rounding down
    // gives column 30, row 40.
    EXPECT_EQ(ContentMap.GetTerrain(vyoPoint(30 * 8 + 3, 40 * 8 + 7)), 21);
    EXPECT_EQ(ContentMap.GetCellInfo(40, 30).object, 151);
}

TEST_F(ContentMapTest, EveryFieldRoundTripsAtItsLimits)
{
    // The first case fills every field: 5 bits of terrain, 8 of object, 7 of room, 4 of rule.
    // Terrain 8 and object 128 use only the upper part of their split fields, and object 127 only
    // the lower part, so a lost half shows up.
    const ContentCell cases[] = {
        MakeCell(true, 31, 255, 127, 15),
        MakeCell(false, 0, 0, 0, 0),
        MakeCell(true, 8, 128, 1, 1),
        MakeCell(false, 16, 127, 64, 8),
    };
    for (const ContentCell& c : cases)
        EXPECT_EQ(CContentMap::DecodeWord(CContentMap::EncodeCell(c)), c);
    // Reserved bits in a loaded word are ignored.
    EXPECT_EQ(CContentMap::DecodeWord(0x7F0u), ContentCell());
}

TEST_F(ContentMapTest, LookupsOffTheGridReadTheNearestEdgeCell)
{
    // Each corner gets its own terrain, so a lookup that swaps row and column or clamps to the
    // wrong side returns a different number.
    ContentMap.SetCellInfo(255, 0, MakeCell(false, 3));
    ContentMap.SetCellInfo(0, 255, MakeCell(false, 4));
    ContentMap.SetCellInfo(255, 255, MakeCell(false, 6));
    ContentMap.SetCellInfo(0, 0, MakeCell(false, 7));
    // x and y are clamped separately: -5 becomes column 0 and 3000 becomes row 255.
    EXPECT_EQ(ContentMap.GetTerrain(vyoPoint(-5, 3000)), 3);
    EXPECT_EQ(ContentMap.GetTerrain(vyoPoint(99999, -99999)), 4);
    EXPECT_EQ(ContentMap.GetCellInfo(300, 256).terrain, 6);
    EXPECT_EQ(ContentMap.GetCellInfo(-1, -400).terrain, 7);
}

TEST_F(ContentMapTest, OpenGroundIsFreeTerrainTwoWithoutObject)
{
    // One cell passes and each of the other three breaks a single condition: blocking, carrying an
    // object, or having another terrain.
    ContentMap.SetCellInfo(1, 1, MakeCell(false, 2));
    ContentMap.SetCellInfo(1, 2, MakeCell(true, 2));
    ContentMap.SetCellInfo(1, 3, MakeCell(false, 2, 9));
    ContentMap.SetCellInfo(1, 4, MakeCell(false, 7));
    EXPECT_TRUE(ContentMap.IsOpenGround(vyoPoint(8, 8)));
    EXPECT_FALSE(ContentMap.IsOpenGround(vyoPoint(16, 8)));
    EXPECT_FALSE(ContentMap.IsOpenGround(vyoPoint(24, 8)));
    EXPECT_FALSE(ContentMap.IsOpenGround(vyoPoint(32, 8)));
}

TEST_F(ContentMapTest, StampMergesAndRestoreGivesTheCellBack)
{
    const ContentCell before = MakeCell(false, 7, 0, 12, 1);
    ContentMap.SetCellInfo(10, 20, before);
    ContentMap.SetCellInfo(10, 21, MakeCell(false, 7, 0, 0, 0));
    // A 0 in a piece's terrain, object or room means it brings none, so the first cell adds only
    // blocking and object 19, and the second only terrain 9 and room 33.
    const u32 aCells[2] = {CContentMap::EncodeCell(MakeCell(true, 0, 19)), CContentMap::EncodeCell(MakeCell(false, 9, 0, 33))};
    FootprintView view{0, 0, 2, 1, aCells};

    std::unique_ptr<CoveredCells> pCovered = ContentMap.StampFootprint(view, vyoPoint(160, 80), true);
    ASSERT_TRUE(pCovered);
    // The grid's terrain 7, room 12 and rule 1 survive the stamp, because the piece has no value
    // of its own for them.
    EXPECT_EQ(ContentMap.GetCellInfo(10, 20), MakeCell(true, 7, 19, 12, 1));
    EXPECT_EQ(ContentMap.GetCellInfo(10, 21), MakeCell(false, 9, 0, 33, 0)) << "room given where the grid has none";

    // The restore needs the view and point of the stamp again, since they say which grid cells the
    // saved copies belong to.
    ContentMap.RestoreFootprint(view, vyoPoint(160, 80), *pCovered);
    EXPECT_EQ(ContentMap.GetCellInfo(10, 20), before);
    EXPECT_EQ(ContentMap.GetCellInfo(10, 21), MakeCell(false, 7));
}

TEST_F(ContentMapTest, OverlappingStampsUndoneInReverseRestoreExactly)
{
    FillCells(0, 0, 20, 20, MakeCell(false, 7, 0, 4));
    const u32 block = CContentMap::EncodeCell(MakeCell(true, 0, 83));
    // The zero words are gaps in the piece. Placed one cell apart diagonally, the two stamps both
    // write cells (3, 3) and (4, 3).
    const u32 aCells[9] = {block, 0, block, block, block, block, 0, block, 0};
    FootprintView view{0, 0, 3, 3, aCells};
    auto pFirst = ContentMap.StampFootprint(view, vyoPoint(16, 16), true);
    auto pSecond = ContentMap.StampFootprint(view, vyoPoint(24, 24), true);
    // The second stamp's saved copies of the shared cells already hold the first stamp's object
    // 83. Undoing the first one first would let this restore bring 83 back, so the order must be
    // last in, first out.
    ContentMap.RestoreFootprint(view, vyoPoint(24, 24), *pSecond);
    ContentMap.RestoreFootprint(view, vyoPoint(16, 16), *pFirst);
    for (i32 r = 0; r <= 20; ++r)
        for (i32 c = 0; c <= 20; ++c)
            ASSERT_EQ(ContentMap.GetCellInfo(r, c), MakeCell(false, 7, 0, 4)) << r << "," << c;
}

TEST_F(ContentMapTest, StampingAtTheGridEdgeSkipsCellsOutside)
{
    const u32 block = CContentMap::EncodeCell(MakeCell(true, 3));
    const u32 aCells[4] = {block, block, block, block};
    FootprintView view{0, 0, 2, 2, aCells};
    // The piece starts at column 255, row -1, so of its four cells only the lower left one, at row
    // 0, is on the grid.
    auto pCovered = ContentMap.StampFootprint(view, vyoPoint(255 * 8, -8), true);
    ASSERT_TRUE(pCovered);
    EXPECT_TRUE(ContentMap.GetCellInfo(0, 255).blocking);
    EXPECT_EQ(pCovered->cells[0], 0u) << "outside positions copy nothing";
    FootprintView empty{0, 0, 0, 0, nullptr};
    // A view of size zero gives back no covered cells at all, so a caller has to test the pointer
    // before using it for a restore.
    EXPECT_FALSE(ContentMap.StampFootprint(empty, vyoPoint(0, 0), true));
}

TEST_F(ContentMapTest, PlacementRules)
{
    // Floor everywhere, then one cell each of water, of object 40 and of blocked ground; the cases
    // below aim at these by row and column.
    FillCells(0, 0, 30, 30, MakeCell(false, 7));
    ContentMap.SetCellInfo(5, 5, MakeCell(false, 5));
    ContentMap.SetCellInfo(6, 6, MakeCell(false, 7, 40));
    ContentMap.SetCellInfo(7, 7, MakeCell(true, 7));
    struct Case { const char* what; i32 row, col; ContentCell piece; bool ok; };
    // The last argument of MakeCell is the rule, which makes the grid cell match the piece: 1 its
    // blocking, 2 its terrain, 3 its object, 4 both blocking and terrain. Without a rule, water
    // and a different object are still refused.
    const Case cases[] = {
        {"plain cell on floor", 10, 10, MakeCell(true, 0, 19), true},
        {"water never", 5, 5, MakeCell(true, 0), false},
        {"other object refused", 6, 6, MakeCell(true, 0, 41), false},
        {"same object fine", 6, 6, MakeCell(true, 0, 40), true},
        {"rule 1 blocking must match", 7, 7, MakeCell(false, 0, 0, 0, 1), false},
        {"rule 1 holds", 10, 10, MakeCell(false, 0, 0, 0, 1), true},
        {"rule 2 terrain must match", 10, 10, MakeCell(false, 3, 0, 0, 2), false},
        {"rule 2 holds", 10, 10, MakeCell(false, 7, 0, 0, 2), true},
        {"rule 3 object must match", 10, 10, MakeCell(false, 0, 40, 0, 3), false},
        {"rule 3 holds", 6, 6, MakeCell(false, 0, 40, 0, 3), true},
        {"rule 4 blocking and terrain", 7, 7, MakeCell(true, 3, 0, 0, 4), false},
        {"rule 4 holds", 7, 7, MakeCell(true, 7, 0, 0, 4), true},
        {"rule 9 is no rule", 7, 7, MakeCell(false, 3, 0, 0, 9), true},
    };
    for (const Case& c : cases) {
        u32 uCell = CContentMap::EncodeCell(c.piece);
        // The view's origin (4, 12) is subtracted from the point before the cell is found. The
        // point adds the same amounts, so the piece lands exactly on the row and column of the
        // case.
        FootprintView view{4, 12, 1, 1, &uCell};
        EXPECT_EQ(ContentMap.CanPlaceFootprint(vyoPoint(c.col * 8 + 4, c.row * 8 + 12), view), c.ok) << c.what;
    }
}

TEST_F(ContentMapTest, PlacementRefusedWhenOneFootprintCellLeavesTheGrid)
{
    const u32 cell = CContentMap::EncodeCell(MakeCell(true, 0));
    const u32 aOut[3] = {cell, cell, cell};
    // The last word is 0, an empty position, which makes no demand on the grid and may hang over
    // its edge.
    const u32 aEdge[3] = {cell, cell, 0};
    const u32 aOne[1] = {cell};
    // With these, c_iMin + 800 less c_iMax - 799 is -4294965696. Cut to 32 bits that is 1600, and
    // 1600 / 8 is column 200, so the subtraction has to be done in a wider type.
    constexpr i32 c_iMin = INT32_MIN, c_iMax = INT32_MAX;
    const struct {
        const char* what;
        FootprintView view;
        vyoPoint pt;
        bool ok;
    } cases[] = {
        {"last cell in the last column", {0, 0, 3, 1, aOut}, vyoPoint(253 * 8, 100), true},
        {"one cell past it", {0, 0, 3, 1, aOut}, vyoPoint(254 * 8, 100), false},
        {"empty view cells may lie outside", {0, 0, 3, 1, aEdge}, vyoPoint(254 * 8, 100), true},
        {"a view without rows", {0, 0, 3, 0, aEdge}, vyoPoint(-500, -500), true},
        // Point minus origin lies beyond the 32-bit range; cut to 32 bits it
        // would land on column or row 200 inside the grid.
        {"x far below the origin", {c_iMax - 799, 0, 1, 1, aOne}, vyoPoint(c_iMin + 800, 100), false},
        {"y far below the origin", {0, c_iMax - 799, 1, 1, aOne}, vyoPoint(100, c_iMin + 800), false},
        {"x far above the origin", {c_iMin, 0, 1, 1, aOne}, vyoPoint(c_iMax, 100), false},
        {"both at the ends of the range", {1, 1, 1, 1, aOne}, vyoPoint(c_iMin, c_iMin), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ContentMap.CanPlaceFootprint(c.pt, c.view), c.ok) << c.what;
}

TEST_F(ContentMapTest, ViewsOfImpossibleSizesAreRefusedEverywhere)
{
    // Only the first cell is set, so a view read past its checks would pass
    // the placement and offer its object.
    u32 aCells[300] = {};
    // The array has 300 words, enough for the 257-cell cases, and its single filled cell is the
    // one object that the queries below can find.
    aCells[0] = CContentMap::EncodeCell(MakeCell(true, 0, 20));
    const struct {
        const char* what;
        i32 width, height;
        const u32* cells;
        bool bUsable;
    } cases[] = {
        {"widest", 256, 1, aCells, true},
        {"tallest", 1, 256, aCells, true},
        {"too wide", 257, 1, aCells, false},
        {"too tall", 1, 257, aCells, false},
        {"negative width", -2, 3, aCells, false},
        {"negative both ways", -2, -3, aCells, false},
        {"cell count beyond 32 bits", 65536, 65537, aCells, false},
        {"no cells", 2, 2, nullptr, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A usable case leaves object 20 at cell (0, 0), which would spoil the check that a
        // refused view stamps nothing.
        ContentMap.Clear();
        const FootprintView view{0, 0, c.width, c.height, c.cells};
        ScriptedRandom random;
        // A usable view has one matching cell, so one draw among 1 is scripted; a refused view
        // gets no script.
        if (c.bUsable)
            random.Push(0, 1);
        EXPECT_EQ(ContentMap.CanPlaceFootprint(vyoPoint(0, 0), view), c.bUsable);
        EXPECT_EQ(CContentMap::FootprintHasObject(view, 20), c.bUsable);
        EXPECT_EQ(CContentMap::RandomFootprintCell(view, 20), c.bUsable ? vyoPoint(4, 4) : vyoPoint(-1, -1));
        // The stamp comes after the placement check because it changes the grid which that check
        // reads.
        EXPECT_EQ(ContentMap.StampFootprint(view, vyoPoint(0, 0), true) != nullptr, c.bUsable);
        EXPECT_EQ(ContentMap.GetCellInfo(0, 0).object, c.bUsable ? 20 : 0) << "stamped only when usable";
    }
}

TEST_F(ContentMapTest, FootprintObjectQueries)
{
    const u32 spot = CContentMap::EncodeCell(MakeCell(true, 0, 20));
    // The two spots are at row 0, column 1 and row 1, column 2. They are blocking and still count
    // here, whereas a search of the grid prefers free cells.
    const u32 aCells[6] = {0, spot, 0, 0, 0, spot};
    FootprintView view{0, 0, 3, 2, aCells};
    EXPECT_TRUE(CContentMap::FootprintHasObject(view, 20));
    EXPECT_FALSE(CContentMap::FootprintHasObject(view, 19));
    ScriptedRandom random;
    // Result 1 of 2 takes the second spot in row order. The answer is the cell's centre within the
    // piece, (20, 12); an object that is not there gives (-1, -1).
    random.Push(1, 2);
    EXPECT_EQ(CContentMap::RandomFootprintCell(view, 20), vyoPoint(2 * 8 + 4, 1 * 8 + 4));
    EXPECT_EQ(CContentMap::RandomFootprintCell(view, 84), vyoPoint(-1, -1));
}

TEST_F(ContentMapTest, FindObjectPicksAmongFreeCellsInScanOrder)
{
    ContentMap.SetCellInfo(3, 4, MakeCell(false, 7, 61));
    ContentMap.SetCellInfo(9, 2, MakeCell(false, 7, 61));
    ContentMap.SetCellInfo(0, 7, MakeCell(false, 7, 61));   // row 0 is never searched
    ScriptedRandom random;
    random.Push(1, 2);   // rows scanned from 255 down: (9, 2) first, (3, 4) second
    // The second of the two hits is row 3, column 4. The point is the corner of the cell, (32,
    // 24), without the half-cell offset that footprint cells get.
    EXPECT_EQ(ContentMap.FindObject(61), vyoPoint(4 * 8, 3 * 8));
    EXPECT_EQ(ContentMap.GetSearchStatus(), eSearchStatus_Found);
}

TEST_F(ContentMapTest, FindObjectReportsMissingAndBlockedOnlyObjects)
{
    // A failed search returns (0, 0) whatever the cause, so only the search status tells a missing
    // object from one whose cells are blocked.
    EXPECT_EQ(ContentMap.FindObject(77), vyoPoint(0, 0));
    EXPECT_EQ(ContentMap.GetSearchStatus(), eSearchStatus_NoCell);

    // Blocked cell whose listed neighbours are all blocked too.
    FillCells(48, 48, 52, 52, MakeCell(true, 7));
    // The blocked square reaches two cells out on each side of the object, which also covers the
    // neighbour two rows up used below.
    ContentMap.SetCellInfo(50, 50, MakeCell(true, 7, 77));
    EXPECT_EQ(ContentMap.FindObject(77), vyoPoint(0, 0));
    EXPECT_EQ(ContentMap.GetSearchStatus(), eSearchStatus_OnlyBlocked);
    // The blocked cell itself, column 50 and row 50 times 8, is still reported through the search
    // position.
    EXPECT_EQ(ContentMap.GetSearchPosition(), vyoPoint(400, 400));
    vyoPoint pt;
    EXPECT_FALSE(ContentMap.GetObjectPosition(77, pt));

    // Freeing the cell two rows up makes it the answer (offset (-2, 0) is last).
    ContentMap.SetCellInfo(48, 50, MakeCell(false, 7));
    // 384 is row 48 times 8: the answer is now the free neighbour, not the object's own cell, and
    // the status counts as found.
    EXPECT_EQ(ContentMap.FindObject(77), vyoPoint(400, 384));
    EXPECT_EQ(ContentMap.GetSearchStatus(), eSearchStatus_Found);
    // The left neighbour comes first of all.
    ContentMap.SetCellInfo(50, 49, MakeCell(false, 7));
    EXPECT_TRUE(ContentMap.GetObjectPosition(77, pt));
    // Column 49 times 8 is 392. The cell two rows up is still free, so this result shows that the
    // neighbours are tried in a fixed order.
    EXPECT_EQ(pt, vyoPoint(392, 400));
}

TEST_F(ContentMapTest, FindObjectStopsAtTwoFreeHitsWhileSilent)
{
    FillCells(100, 100, 110, 110, MakeCell(false, 7, 90));
    m_state.m_bSilent = true;
    ScriptedRandom random;
    // The area holds 121 free cells, but the draw is among 2. The scan starts at the highest row
    // and column, so the hits are (110, 110) and (110, 109), and result 1 takes the latter.
    random.Push(1, 2);
    EXPECT_EQ(ContentMap.FindObject(90), vyoPoint(109 * 8, 110 * 8));
}

TEST_F(ContentMapTest, ContainsObjectNeedsAFreeCellAwayFromRowAndColumnZero)
{
    // Three cells that must not count: one in row 0, one in column 0 and one that is blocked. The
    // far corner set later is free and does count.
    ContentMap.SetCellInfo(0, 5, MakeCell(false, 7, 145));
    ContentMap.SetCellInfo(5, 0, MakeCell(false, 7, 145));
    ContentMap.SetCellInfo(6, 6, MakeCell(true, 7, 145));
    EXPECT_FALSE(ContentMap.ContainsObject(145));
    ContentMap.SetCellInfo(255, 255, MakeCell(false, 7, 145));
    EXPECT_TRUE(ContentMap.ContainsObject(145));
}

// The answer is kept with the grid rather than swept for, so each way of
// writing the grid must keep it true.
TEST_F(ContentMapTest, ContainsObjectFollowsEveryWriteToTheGrid)
{
    const u32 aCarries[1] = {CContentMap::EncodeCell(MakeCell(false, 0, 60))};
    // This piece has no object of its own, so stamping it leaves object 60 in the cell and only
    // blocks it, which is enough to turn the answer to false.
    const u32 aBlocks[1] = {CContentMap::EncodeCell(MakeCell(true, 0, 0))};
    const FootprintView carries{0, 0, 1, 1, aCarries};
    const FootprintView blocks{0, 0, 1, 1, aBlocks};
    const vyoPoint pt(240, 240);
    ContentMap.SetCellInfo(30, 30, MakeCell(false, 7));
    EXPECT_FALSE(ContentMap.ContainsObject(60));
    std::unique_ptr<CoveredCells> pCovered = ContentMap.StampFootprint(carries, pt, true);
    EXPECT_TRUE(ContentMap.ContainsObject(60)) << "stamped";
    ContentMap.RestoreFootprint(carries, pt, *pCovered);
    EXPECT_FALSE(ContentMap.ContainsObject(60)) << "restored";
    ContentMap.SetCellInfo(30, 30, MakeCell(false, 7, 60));
    EXPECT_TRUE(ContentMap.ContainsObject(60)) << "set";
    ContentMap.StampFootprint(blocks, pt, false);
    EXPECT_FALSE(ContentMap.ContainsObject(60)) << "blocked by a stamp";
    // The stamp left the cell blocked, so it is freed again first; otherwise the answer would
    // already be false before the terrain change.
    ContentMap.SetCellInfo(30, 30, MakeCell(false, 7, 60));
    ContentMap.ReplaceTerrain(7, 9, true, false, 0, 0);
    EXPECT_FALSE(ContentMap.ContainsObject(60)) << "blocked by a terrain change";
    ContentMap.Clear();
    // Cleared cells are free and carry object 0, so 0 is found everywhere. The ids -1 and 256 lie
    // just outside the 0..255 an object can have and answer false.
    EXPECT_TRUE(ContentMap.ContainsObject(0));
    EXPECT_FALSE(ContentMap.ContainsObject(60)) << "cleared";
    EXPECT_FALSE(ContentMap.ContainsObject(-1));
    EXPECT_FALSE(ContentMap.ContainsObject(256));
}

TEST_F(ContentMapTest, RandomOpenPointInRectDrawsCellThenOffsets)
{
    // Everything is blocked except four neighbouring cells: plain floor, water, an object and
    // another terrain, so the flags of each call decide how many candidates remain.
    FillCells(0, 0, 255, 255, MakeCell(true, 7));
    ContentMap.SetCellInfo(20, 30, MakeCell(false, 7));
    ContentMap.SetCellInfo(20, 31, MakeCell(false, 5));
    ContentMap.SetCellInfo(21, 30, MakeCell(false, 7, 12));
    ContentMap.SetCellInfo(21, 31, MakeCell(false, 3));
    const vyoPoint centre(248, 168);   // box 232..264 x 152..184
    {
        ScriptedRandom random;
        // Each call draws three times: the cell, then x and y inside it. Cell (20, 30) has its
        // corner at (240, 160), and the offsets 7 and 2 give (247, 162).
        random.Push(0, 2);   // free floor (20, 30) and the terrain-3 cell (21, 31)
        random.Push(7, 8);
        random.Push(2, 8);
        EXPECT_EQ(ContentMap.RandomOpenPointInRect(centre, 32, 32, false, false, 0), vyoPoint(247, 162));
    }
    {
        ScriptedRandom random;
        random.Push(3, 4);   // water and objects allowed: four candidates, the last is (21, 31)
        random.Push(0, 8);
        random.Push(7, 8);
        EXPECT_EQ(ContentMap.RandomOpenPointInRect(centre, 32, 32, true, true, 0), vyoPoint(248, 175));
    }
    {
        ScriptedRandom random;
        // Only cell (20, 30) touches this box. Its corner plus 7 is (247, 167), which is outside
        // the box's far edge of 246 and 166, so both are pulled back.
        random.Push(0, 1);
        random.Push(7, 8);
        random.Push(7, 8);
        // Offsets are clamped into the box: a 2 x 2 box at (244, 164).
        EXPECT_EQ(ContentMap.RandomOpenPointInRect(vyoPoint(245, 165), 2, 2, false, false, 7), vyoPoint(246, 166));
    }
    ScriptedRandom none;
    // No terrain 9 in the box means no candidate, and the answer is (0, 0). The box below starts
    // at x 2050, beyond the 2048 px grid, and gets the same answer even with everything allowed.
    EXPECT_EQ(ContentMap.RandomOpenPointInRect(centre, 32, 32, false, false, 9), vyoPoint(0, 0));
    EXPECT_EQ(ContentMap.RandomOpenPointInRect(vyoPoint(2060, 100), 20, 20, true, true, 0), vyoPoint(0, 0));
}

TEST_F(ContentMapTest, RandomPointInTerrainFallsBackToAnyThenTheCentre)
{
    FillCells(0, 0, 255, 255, MakeCell(true, 7));
    ContentMap.SetCellInfo(100, 3, MakeCell(false, 7));
    // The only cell of terrain 9 is blocked, so it is no candidate and the search has to fall
    // back.
    ContentMap.SetCellInfo(200, 9, MakeCell(true, 9));
    {
        ScriptedRandom random;
        random.Push(0, 1);   // no free terrain 9: the search with terrain 0
        random.Push(5, 8);
        random.Push(6, 8);
        EXPECT_EQ(ContentMap.RandomPointInTerrain(9), vyoPoint(3 * 8 + 5, 100 * 8 + 6));
    }
    // With the last free cell blocked the fallback finds nothing either, and the middle of the
    // world is returned without a single draw.
    ContentMap.SetCellInfo(100, 3, MakeCell(true, 7));
    ScriptedRandom none;
    EXPECT_EQ(ContentMap.RandomPointInTerrain(9), vyoPoint(1024, 1024));
    EXPECT_TRUE(none.Asked().empty());
}

TEST_F(ContentMapTest, ReplaceTerrainOpensALockedArea)
{
    // The three cells separate the effects: one with the named object and room, one with other
    // ids, and one with the right ids but on a different terrain.
    ContentMap.SetCellInfo(1, 1, MakeCell(true, 8, 107, 55, 1));
    ContentMap.SetCellInfo(1, 2, MakeCell(true, 8, 30, 20));
    ContentMap.SetCellInfo(1, 3, MakeCell(true, 9, 107, 55));
    ContentMap.ReplaceTerrain(8, 7, false, true, 55, 107);
    // Object 107 and room 55 match the arguments and are cleared, while the rule stays. The next
    // cell's object 30 and room 20 do not match and are kept.
    EXPECT_EQ(ContentMap.GetCellInfo(1, 1), MakeCell(false, 7, 0, 0, 1));
    EXPECT_EQ(ContentMap.GetCellInfo(1, 2), MakeCell(false, 7, 30, 20));
    EXPECT_EQ(ContentMap.GetCellInfo(1, 3), MakeCell(true, 9, 107, 55)) << "other terrain untouched";
    // Room 0 clears every room of the relabelled cells.
    ContentMap.ReplaceTerrain(9, 7, false, true, 0, 0);
    // Object 107 stays although room 55 is gone: 0 as the object does not clear every object the
    // way 0 as the room does.
    EXPECT_EQ(ContentMap.GetCellInfo(1, 3), MakeCell(false, 7, 107, 0));
}

TEST_F(ContentMapTest, FindOpenPositionWalksToUsableGround)
{
    // The maps the walks run on.
    const auto obstacles = [] {
        // Fills overwrite each other, so the whole grid comes first. The blocked square then
        // covers 400..479 px both ways, with a strip of water below it from y 480 to 495.
        FillCells(0, 0, 255, 255, MakeCell(false, 7));
        FillCells(50, 50, 59, 59, MakeCell(true, 7));
        FillCells(60, 50, 61, 59, MakeCell(false, 5));
    };
    const auto blockedTopRows = [] {
        FillCells(0, 0, 255, 255, MakeCell(false, 7));
        FillCells(0, 0, 255, 20, MakeCell(true, 7));
    };
    const auto twoFreeCells = [] {
        FillCells(0, 0, 255, 255, MakeCell(true, 7));
        ContentMap.SetCellInfo(10, 250, MakeCell(false, 7));
        ContentMap.SetCellInfo(200, 100, MakeCell(false, 7)); // nearest the centre (row 187, column 99)
    };
    const auto allBlocked = [] { FillCells(0, 0, 255, 255, MakeCell(true, 7)); };
    const struct {
        const char* what;
        // The map builders capture nothing, so they convert to plain function pointers and can be
        // stored in the table.
        void (*makeMap)();
        vyoPoint from;
        i32 direction;
        bool allowWater;
        vyoPoint expected;
    } cases[] = {
        {"already free", obstacles, vyoPoint(10, 10), 4, false, vyoPoint(10, 10)},
        {"up", obstacles, vyoPoint(404, 404), 4, false, vyoPoint(404, 398)},
        {"right", obstacles, vyoPoint(404, 404), 5, false, vyoPoint(480, 404)},
        {"left", obstacles, vyoPoint(404, 404), 7, false, vyoPoint(398, 404)},
        {"down skips water", obstacles, vyoPoint(404, 404), 6, false, vyoPoint(404, 496)},
        {"down takes water", obstacles, vyoPoint(404, 404), 6, true, vyoPoint(404, 480)},
        {"toward the centre", obstacles, vyoPoint(404, 404), -1, false, vyoPoint(480, 480)},
        {"clamped start", obstacles, vyoPoint(-50, 5000), 4, false, vyoPoint(0, 2047)},
        // Walking left leaves the world; the walk restarts toward the centre.
        {"restart at the world's edge", blockedTopRows, vyoPoint(100, 100), 7, false, vyoPoint(168, 168)},
        {"unusable centre: the usable cell nearest it", twoFreeCells, vyoPoint(900, 900), -1, false, vyoPoint(804, 1604)},
        {"nothing usable: the start", allBlocked, vyoPoint(900, 900), 4, true, vyoPoint(900, 900)},
    };
    for (const auto& c : cases) {
        ContentMap.Clear();
        c.makeMap();
        EXPECT_EQ(ContentMap.FindOpenPosition(c.from, c.direction, c.allowWater), c.expected) << c.what;
    }
}

} // namespace

namespace {

TEST(ContentMapWords, WalkerBlockingMatchesTheDecodedCell)
{
    // All 32 terrains are run with each mix of blocking and water allowed, so the quick test on
    // the raw word cannot differ from the decoded fields for some terrain.
    for (i32 t = 0; t < 32; ++t)
        for (bool bBlocking : {false, true})
            for (bool bWater : {false, true}) {
                // Object, room, rule and the reserved bits are all filled in, to show that none of
                // them leaks into the answer.
                u32 w = CContentMap::EncodeCell(MakeCell(bBlocking, t, 200, 100, 15)) | 0x7F0u;
                // Blocking always stops a walker; water does so only when it is not allowed.
                bool bExpected = bBlocking || (!bWater && t == ContentMap_c_iTerrainWater);
                EXPECT_EQ(CContentMap::WordBlocksWalker(w, bWater), bExpected) << t;
            }
}

} // namespace
