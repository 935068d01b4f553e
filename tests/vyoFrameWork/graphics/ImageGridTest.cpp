/*
 * Checks how vyoImageGrid and vyoImageStrip cut a picture into cells: the drawn rectangle, the
 * rectangle in page pixels and the atlas entry behind them. Grids find their pictures by name
 * through a FakeAtlas, so the atlas and its entries exist before the grid is built. Lookups are
 * not pure reads: with a frame table they can move the shared entry to the chosen frame, and in a
 * split picture they select the part that GetEntry returns afterwards. Several tests therefore
 * depend on the order of their calls.
 */
#include "graphics/vyoImageGrid.h"
#include "graphics/vyoImageStrip.h"
#include "vyoFrameWork/graphics/ImageTestSupport.h"

#include <gtest/gtest.h>

namespace {

// Also called with its result ignored, for the side effect of the lookup on the entry.
vyoRect CellRect(vyoImageGrid& grid, i32 column, i32 row, bool bFrameMode = false)
{
    vyoRect r;
    grid.GetCellRect(column, row, &r, bFrameMode);
    return r;
}

vyoRect SourceRect(vyoImageGrid& grid, i32 column, i32 row)
{
    vyoRect r;
    grid.GetCellSourceRect(column, row, &r);
    return r;
}

vyoRect FrameRect(vyoImageGrid& grid, i32 frame)
{
    vyoRect r;
    grid.GetFrameRect(frame, &r);
    return r;
}

} // namespace

TEST(ImageGrid, FramesOfARegularGridAreClampedFromAbove)
{
    FakeAtlas atlas;
    atlas.Add("grid.png", 200, 100);
    vyoImageGrid grid("grid.png", 4, 2);
    EXPECT_EQ(grid.GetFrameCount(), 8);
    // Cells are 200 / 4 = 50 by 100 / 2 = 50. Frame 5 is column 5 % 4 = 1, row 5 / 4 = 1; frame 9
    // is column 1 too, so after the row clamp it shares the cell of frame 5.
    struct Case {
        i32 frame;
        vyoRect expected;
    } cases[] = {
        {0, {0, 0, 50, 50}},
        {5, {50, 50, 100, 100}},
        {9, {50, 50, 100, 100}},  // row 2 clamps to row 1
        {-3, {0, 0, 50, 50}},     // before the first frame: the first
    };
    for (const Case& c : cases)
        EXPECT_EQ(FrameRect(grid, c.frame), c.expected) << "frame " << c.frame;
}

TEST(ImageGrid, DrawnAndPageSizesDiffer)
{
    FakeAtlas atlas;
    atlas.Add("half.png", 100, 50, 200, 100); // stored at half resolution
    vyoImageGrid grid("half.png", 4, 2);
    // Drawn cells come from 200 / 4 and 100 / 2, source cells from the stored 100 / 4 and 50 / 2,
    // so one cell has two sizes.
    EXPECT_EQ(CellRect(grid, 1, 1), (vyoRect{50, 50, 100, 100}));
    EXPECT_EQ(SourceRect(grid, 1, 1), (vyoRect{25, 25, 50, 50}));
    EXPECT_EQ(grid.GetWidth(), 200);
    EXPECT_EQ(grid.GetSourceWidth(), 100);
}

TEST(ImageGrid, MissingEntryOrZeroCountsGiveEmptyCells)
{
    FakeAtlas atlas;
    atlas.Add("some.png", 100, 100);
    vyoImageGrid missing("absent.png", 4, 2);
    EXPECT_EQ(missing.GetEntry(), nullptr);
    EXPECT_EQ(missing.GetWidth(), 0);
    EXPECT_EQ(FrameRect(missing, 3), (vyoRect{0, 0, 0, 0}));
    // The entry exists here, so the empty rectangle comes from the zero counts alone, which must
    // not be used as divisors.
    vyoImageGrid noColumns("some.png", 0, 0);
    EXPECT_EQ(FrameRect(noColumns, 3), (vyoRect{0, 0, 0, 0}));
}

TEST(ImageGrid, StripIsOneRow)
{
    FakeAtlas atlas;
    atlas.Add("strip.png", 120, 40);
    vyoImageStrip strip("strip.png", 6);
    EXPECT_EQ(strip.GetRows(), 1);
    EXPECT_EQ(strip.GetFrameCount(), 6);
    // 120 / 6 = 20 pixels a frame, so frame 4 runs from 80 to 100.
    EXPECT_EQ(FrameRect(strip, 4), (vyoRect{80, 0, 100, 40}));
}

class FrameTableGrid : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::vector<vyoAtlasFrame> frames;
        // Values grow with the index so that a wrong frame or swapped fields show up: frame 3 lies
        // at (130, 203), has the offset (3, 6) and measures 11 x 16.
        for (i16 i = 0; i < 7; ++i)
            frames.push_back({(i16)(100 + 10 * i), (i16)(200 + i), (i16)i, (i16)(2 * i), (i16)(8 + i), 16});
        pEntry = atlas.AddFrames("anim.png", 64, 32, frames, 128, 64); // drawn at twice the page size
    }
    FakeAtlas atlas;
    vyoAtlasEntry* pEntry = nullptr;
};

TEST_F(FrameTableGrid, OneCellGridBecomesAStripOfTheFrames)
{
    vyoImageGrid grid("anim.png", 1, 1);
    EXPECT_EQ(grid.GetColumns(), 7);
    EXPECT_EQ(grid.GetRows(), 1);
    vyoImageGrid fixed("anim.png", 3, 2); // any other shape stays
    EXPECT_EQ(fixed.GetColumns(), 3);
}

TEST_F(FrameTableGrid, FrameLookupPlacesTheEntry)
{
    vyoImageGrid grid("anim.png", 1, 1);
    // Frame 3: 11 x 16 page pixels, drawn at twice that.
    EXPECT_EQ(CellRect(grid, 3, 0, true), (vyoRect{0, 0, 22, 32}));
    // The lookup has written the frame's place and offset into the shared entry; the rectangle
    // itself starts at (0, 0).
    EXPECT_EQ(pEntry->x, 130);
    EXPECT_EQ(pEntry->y, 203);
    EXPECT_EQ(pEntry->offsetX, 3);
    EXPECT_EQ(pEntry->offsetY, 6);
    // Frame 5 is 8 + 5 = 13 page pixels wide. The source lookup moves the entry as well, to x =
    // 100 + 50.
    EXPECT_EQ(SourceRect(grid, 5, 0), (vyoRect{0, 0, 13, 16}));
    EXPECT_EQ(pEntry->x, 150);
}

TEST_F(FrameTableGrid, WithoutFrameModeTheRegularCellIsUsed)
{
    vyoImageGrid grid("anim.png", 1, 1);
    // A marker value: it survives only if the lookup leaves the entry alone.
    pEntry->x = 1;
    // 128 / 7 = 18 drawn pixels per cell.
    EXPECT_EQ(CellRect(grid, 2, 0, false), (vyoRect{36, 0, 54, 64}));
    EXPECT_EQ(pEntry->x, 1);
}

TEST_F(FrameTableGrid, IndexBeyondTheTableIsEmpty)
{
    vyoImageGrid grid("anim.png", 4, 2); // index = row * 4 + column
    // Index 1 * 4 + 3 = 7 is one past the last of the seven frames.
    EXPECT_EQ(CellRect(grid, 3, 1, true), (vyoRect{0, 0, 0, 0}));
    EXPECT_EQ(CellRect(grid, 2, 1, true), (vyoRect{0, 0, 28, 32})); // frame 6
}

class SplitGrid : public ::testing::Test {
protected:
    // A 6 x 4 grid over 2 x 2 files of 3 x 2 cells each, cells 20 x 10
    // drawn (10 x 5 in the page).
    void SetUp() override
    {
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 2; ++x) {
                // File names are the prefix, the part's column and row, then the suffix, as in
                // "headsx1y0.png".
                std::string name = "headsx" + std::to_string(x) + "y" + std::to_string(y) + ".png";
                parts[y][x] = atlas.Add(name.c_str(), 30, 10, 60, 20);
            }
    }
    FakeAtlas atlas;
    vyoAtlasEntry* parts[2][2] = {};
};

TEST_F(SplitGrid, MeasuresTheWholePicture)
{
    vyoImageGrid grid("heads", ".png", 2, 2, 6, 4);
    EXPECT_TRUE(grid.IsSplit());
    EXPECT_EQ(grid.GetCellDrawnWidth(), 20);
    EXPECT_EQ(grid.GetCellDrawnHeight(), 10);
    EXPECT_EQ(grid.GetEntry(), nullptr); // nothing selected yet
}

TEST_F(SplitGrid, CellLookupSelectsThePart)
{
    vyoImageGrid grid("heads", ".png", 2, 2, 6, 4);
    // Column 4 gives part 4 / 3 = 1 and cell 4 % 3 = 1, hence x = 20. Row 7 gives part 7 / 2 = 3,
    // wrapped to 1, and cell 7 % 2 = 1, hence y = 10.
    struct Case {
        i32 column, row;
        int partX, partY;
        vyoRect drawn, source;
    } cases[] = {
        {0, 0, 0, 0, {0, 0, 20, 10}, {0, 0, 10, 5}},
        {4, 1, 1, 0, {20, 10, 40, 20}, {10, 5, 20, 10}},
        {2, 3, 0, 1, {40, 10, 60, 20}, {20, 5, 30, 10}},
        {5, 7, 1, 1, {40, 10, 60, 20}, {20, 5, 30, 10}}, // row 7: part index wraps
    };
    for (const Case& c : cases) {
        // Has to come before GetEntry, which reports the part chosen by the latest lookup.
        EXPECT_EQ(CellRect(grid, c.column, c.row), c.drawn) << c.column << "," << c.row;
        EXPECT_EQ(grid.GetEntry(), parts[c.partY][c.partX]) << c.column << "," << c.row;
        EXPECT_EQ(SourceRect(grid, c.column, c.row), c.source) << c.column << "," << c.row;
    }
}

TEST_F(SplitGrid, MissingPartsDrawNothing)
{
    // Takes over the name lookup from the fixture's atlas, so the grid below sees only these two
    // files.
    FakeAtlas other;
    other.Add("bodiesx0y0.png", 30, 10, 60, 20);
    other.Add("bodiesx0y1.png", 30, 10, 60, 20);
    vyoImageGrid grid("bodies", ".png", 1, 3, 3, 3); // the last of three files is missing
    CellRect(grid, 0, 2);
    EXPECT_EQ(grid.GetEntry(), nullptr);
    // A missing part is not remembered: the next lookup of a present one gives an entry again.
    CellRect(grid, 0, 1);
    EXPECT_NE(grid.GetEntry(), nullptr);
}

TEST(SplitGridLimits, RefusesImpossibleFileCounts)
{
    FakeAtlas atlas;
    vyoImageGrid none("x", ".png", 0, 3, 1, 1);
    EXPECT_FALSE(none.IsSplit());
    vyoImageGrid huge("x", ".png", 1, 100000, 1, 1);
    EXPECT_FALSE(huge.IsSplit());
    EXPECT_EQ(FrameRect(huge, 0), (vyoRect{0, 0, 0, 0}));
}
