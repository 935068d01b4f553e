/*
 * Checks the image table's rows first, then the manager that turns their ids into shared, counted
 * handles and draws through them. The table tests read static rows and need no graphics. The
 * manager tests run on a fake atlas that supplies image sizes and a sink that records each quad,
 * so drawing is judged by rectangles and alpha instead of pixels. A row's kind (plain, strip or
 * grid) decides which getter answers and how the shortcut draws place and scale the image.
 */
#include "Utils/ImageManager.h"
#include "graphics/vyoGraphics.h"
#include "graphics/vyoImageGrid.h"
#include "graphics/vyoImageStrip.h"
#include "vyoFrameWork/graphics/ImageTestSupport.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <vector>

// Tallies the rows in one pass and compares the totals, so adding, removing or reshaping a row
// means changing the numbers here too. The four kinds must add up to the row count: 165 + 329 +
// 243 + 4 = 741.
TEST(ImageTable, HoldsEveryIdWithItsKind)
{
    i32 counts[eImageKind_NumberOf] = {};
    i32 iOneCell = 0, iSplit = 0;
    std::set<i32> ids;
    i32 iRowsOf85 = 0;
    for (i32 i = 0; i < CImageTable::GetRowCount(); ++i) {
        const ImageTableRow& row = CImageTable::GetRows()[i];
        eImageKind kind = CImageTable::KindOf(row);
        ++counts[kind];
        if (kind == eImageKind_Grid && row.columns == 1 && row.rows == 1)
            ++iOneCell;
        // A non-zero filesAcross marks an image stored as several files. Such a row keeps its
        // extension in a field of its own, and its file count down must be set as well.
        if (row.filesAcross != 0) {
            ++iSplit;
            EXPECT_STREQ(row.extension, ".png");
            EXPECT_GT(row.filesDown, 0);
        }
        // Counted apart because the set of ids would hide the second row of id 85.
        if (row.id == 85)
            ++iRowsOf85;
        // Rows without a file name do not make an id present, so an id can count as absent below
        // even if it has a row.
        if (row.file)
            ids.insert(row.id);
        EXPECT_EQ(row.unloadWhenUnused, 0);
    }
    EXPECT_EQ(CImageTable::GetRowCount(), 741);
    EXPECT_EQ(counts[eImageKind_Plain], 165);
    EXPECT_EQ(counts[eImageKind_Strip], 329);
    EXPECT_EQ(counts[eImageKind_Grid], 243);
    EXPECT_EQ(counts[eImageKind_None], 4);
    EXPECT_EQ(iOneCell, 144);
    EXPECT_EQ(iSplit, 12);
    EXPECT_EQ(iRowsOf85, 2);
    for (i32 id = 0; id <= 740; ++id) {
        bool bAbsent = id == 42 || id == 61 || id == 83 || id == 448 || id == 449;
        EXPECT_EQ(ids.count(id) == 0, bAbsent) << "id " << id;
    }
}

// The cell grid and the file split are independent: female_bodies has 32 x 50 cells but comes in 1
// x 54 files, and kh_help_final_ipad is a single cell made of 20 files. Id 85 has two rows in the
// table, and FindRow must settle on the strip of 2.
TEST(ImageTable, RowsTheGameDependsOn)
{
    struct Case {
        i32 id;
        const char* file;
        i32 columns, rows, across, down;
    } cases[] = {
        {0, "No Graphic", 0, 0, 0, 0},
        {7, "pet_grid", 76, 14, 1, 14},
        {441, "kh_help_final_ipad", 1, 1, 1, 20},
        {678, "female_bodies", 32, 50, 1, 54},
        {85, "Furniture/PirateShipStd.png", 2, 0, 0, 0},
        {418, "OrangeDlgTileGrid.png", 9, 1, 0, 0},
        {420, "dlgemailgrid.png", 9, 1, 0, 0},
        {559, "carrying.png", 13, 7, 0, 0},
        {710, "InventoryItems.png", 10, 14, 0, 0},
        {697, "butterflygreen.png", 4, 5, 0, 0},
        {740, "VideoAd.png", 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        const ImageTableRow* pRow = CImageTable::FindRow(c.id);
        // Stops the test here on a missing row, since the checks below read through the pointer.
        ASSERT_NE(pRow, nullptr) << c.id;
        EXPECT_STREQ(pRow->file, c.file);
        EXPECT_EQ(pRow->columns, c.columns) << c.id;
        EXPECT_EQ(pRow->rows, c.rows) << c.id;
        EXPECT_EQ(pRow->filesAcross, c.across) << c.id;
        EXPECT_EQ(pRow->filesDown, c.down) << c.id;
    }
    // -1 and 741 lie just outside the ids in use, 42 is a gap between them, and 100000 is far past
    // the end.
    for (i32 id : {-1, 42, 741, 100000})
        EXPECT_EQ(CImageTable::FindRow(id), nullptr) << id;
}

namespace {

// Gives each test a new manager over five images of known size. Frame sizes follow from the
// table's columns and rows: the 100 x 50 strip of 2 has 50 x 50 frames, and the 40 x 30 grid of 2
// x 1 has 20 x 30 cells. The expected rectangles below rest on these sizes.
class ImageManagerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        pGraphics = vyoGraphics::Create(800, 600, "test", true, 32);
        atlas.Add("Furniture/PirateShipStd.png", 100, 50);  // 85: strip of 2
        atlas.Add("hand_open.png", 40, 30);                 // 1: grid 2 x 1
        atlas.Add("fbtn_left.png", 21, 11);                 // 3: plain
        atlas.Add("OrangeDlgTileGrid.png", 90, 10);         // 418, 419
        atlas.Add("dlgemailgrid.png", 90, 10);              // 420
        pManager = CImageManager::Instance();
    }
    void TearDown() override
    {
        // The manager goes before the graphics, the reverse of SetUp. Its counts go with it, and
        // several tests rely on starting from 0.
        CImageManager::DestroyInstance();
        vyoGraphics::Destroy();
    }

    FakeAtlas atlas;
    RecordingSink sink;
    vyoGraphics* pGraphics = nullptr;
    CImageManager* pManager = nullptr;
};

} // namespace

TEST_F(ImageManagerTest, HandlesAreSharedAndCounted)
{
    vyoImage* pFirst = pManager->GetImage(eImage_PirateShipStd);
    vyoImage* pSecond = pManager->GetImage(eImage_PirateShipStd);
    ASSERT_NE(pFirst, nullptr);
    EXPECT_EQ(pFirst, pSecond);
    EXPECT_EQ(pManager->GetRefCount(eImage_PirateShipStd), 2);
    EXPECT_EQ(static_cast<vyoImage*>(pManager->GetRowStrip(eImage_PirateShipStd)), pFirst);
    EXPECT_EQ(static_cast<vyoImage*>(pManager->GetStrip(eImage_PirateShipStd)), pFirst);
    // Each successful getter call adds one, whichever getter it is: two from GetImage, one from
    // GetRowStrip and one from GetStrip.
    EXPECT_EQ(pManager->GetRefCount(eImage_PirateShipStd), 4);
    EXPECT_EQ(pManager->GetRowStrip(eImage_PirateShipStd)->GetFrameCount(), 2);
}

// GetImage answers for each kind, GetStrip for strips and grids, and GetRowStrip for strips only.
// Ids without a row get null from all three.
TEST_F(ImageManagerTest, KindDecidesWhichGetterAnswers)
{
    struct Case {
        i32 id;
        bool image, rowStrip, strip;
    } cases[] = {
        {eImage_FbtnLeft, true, false, false},  // plain
        {eImage_PirateShipStd, true, true, true},  // strip
        {eImage_HandOpen, true, false, true},  // grid
        {42, false, false, false}, // no row
        {-5, false, false, false},
        {741, false, false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(pManager->GetRowStrip(c.id) != nullptr, c.rowStrip) << c.id;
        EXPECT_EQ(pManager->GetStrip(c.id) != nullptr, c.strip) << c.id;
        // The count is read before GetImage is called, because that call would add a reference of
        // its own. A strip has 2 by then, a grid 1 and a plain image 0.
        i32 iTaken = (c.rowStrip ? 1 : 0) + (c.strip ? 1 : 0);
        EXPECT_EQ(pManager->GetRefCount(c.id), iTaken) << "a null answer takes no reference, id " << c.id;
        EXPECT_EQ(pManager->GetImage(c.id) != nullptr, c.image) << c.id;
    }
}

TEST_F(ImageManagerTest, ReleaseCountsDownAndForceFrees)
{
    pManager->Release(eImage_PirateShipStd, false); // count 0: nothing happens
    EXPECT_EQ(pManager->GetRefCount(eImage_PirateShipStd), 0);
    pManager->GetImage(eImage_PirateShipStd);
    pManager->GetImage(eImage_PirateShipStd);
    pManager->GetImage(eImage_PirateShipStd);
    pManager->Release(eImage_PirateShipStd, false);
    EXPECT_EQ(pManager->GetRefCount(eImage_PirateShipStd), 2);
    // Force drops both remaining references at once, where an ordinary release takes off one.
    pManager->Release(eImage_PirateShipStd, true);
    EXPECT_EQ(pManager->GetRefCount(eImage_PirateShipStd), 0);
    EXPECT_NE(pManager->GetImage(eImage_PirateShipStd), nullptr); // made again on the next use
    EXPECT_EQ(pManager->GetRefCount(eImage_PirateShipStd), 1);
    // An id without a row releases nothing: every other row keeps its
    // handle and its count.
    std::vector<vyoImage*> handles;
    // Indexed by id: the loop starts at 0 and pushes one entry per id, a null handle included.
    std::vector<i32> counts;
    for (i32 id = 0; id <= ImageTable_c_iMaxId; ++id) {
        handles.push_back(pManager->GetImage(id));
        counts.push_back(pManager->GetRefCount(id));
    }
    pManager->Release(42, true);
    EXPECT_EQ(pManager->GetRefCount(42), 0);
    for (i32 id = 0; id <= ImageTable_c_iMaxId; ++id) {
        // The count comes first, since the GetImage below raises it by one.
        ASSERT_EQ(pManager->GetRefCount(id), counts[id]) << id;
        if (handles[id]) {
            ASSERT_EQ(pManager->GetImage(id), handles[id]) << "still the same handle, id " << id;
        }
    }
    EXPECT_EQ(pManager->GetImage(42), nullptr);
}

// A caller of the shortcuts has nothing to release: after 1000 rounds the counts are still 0. Each
// shortcut emits one quad, so three per round make 3000.
TEST_F(ImageManagerTest, ShortcutDrawsTakeNoReference)
{
    for (int i = 0; i < 1000; ++i) {
        pManager->DrawScaled(eImage_PirateShipStd, 0, 0, 100, 1.0f);
        pManager->DrawFrameScaled(eImage_HandOpen, 1, 0, 0, 50, 1.0f);
        pManager->DrawCentered(eImage_FbtnLeft, 0, 0);
    }
    EXPECT_EQ(pManager->GetRefCount(eImage_PirateShipStd), 0);
    EXPECT_EQ(pManager->GetRefCount(eImage_HandOpen), 0);
    EXPECT_EQ(pManager->GetRefCount(eImage_FbtnLeft), 0);
    EXPECT_EQ(sink.quads.size(), 3000u);
}

// For strips both the percent and the alpha are ignored: 50 and 0.5 still give a 50 x 50 quad with
// alpha 1. Frame 1 starts one frame width into the image, at x = 50.
TEST_F(ImageManagerTest, StripRowsDrawAtFullSizeWhateverThePercent)
{
    pManager->DrawScaled(eImage_PirateShipStd, 10, 20, 50, 0.5f);
    ASSERT_EQ(sink.quads.size(), 1u);
    EXPECT_EQ(sink.quads[0].dest, (vyoRect{10, 20, 60, 70}));
    EXPECT_FLOAT_EQ(sink.quads[0].a, 1.0f);
    sink.Clear();
    pManager->DrawFrameScaled(eImage_PirateShipStd, 1, 10, 20, 50, 0.5f);
    ASSERT_EQ(sink.quads.size(), 1u);
    EXPECT_EQ(sink.quads[0].src, (vyoRect{50, 0, 100, 50}));
}

TEST_F(ImageManagerTest, ScaledShortcutsOfGridsAndPlainImages)
{
    pManager->DrawFrameScaled(eImage_HandOpen, 1, 0, 0, 100, 0.5f); // grid at 100: frame with alpha
    ASSERT_EQ(sink.quads.size(), 1u);
    EXPECT_EQ(sink.quads[0].dest, (vyoRect{0, 0, 20, 30}));
    EXPECT_FLOAT_EQ(sink.quads[0].a, 0.5f);
    sink.Clear();
    // At 50 percent the 20 x 30 cell shrinks to 10 x 15 and is centred in its full-size place: (20
    // - 10) / 2 = 5 across and (30 - 15) / 2 = 7 down, rounded down.
    pManager->DrawFrameScaled(eImage_HandOpen, 1, 0, 0, 50, 1.0f); // other percent: centred
    EXPECT_EQ(sink.quads[0].dest, (vyoRect{5, 7, 15, 22}));
    sink.Clear();
    // The recorded rectangle is still the full 21 x 11 at (4, 4). The percent does not show in it,
    // and uCentre tells the batcher to scale about the middle.
    pManager->DrawScaled(eImage_FbtnLeft, 4, 4, 50, 1.0f); // plain, centred by the batcher
    EXPECT_EQ(sink.quads[0].dest, (vyoRect{4, 4, 25, 15}));
    EXPECT_EQ(sink.quads[0].uCentre, 1);
}

// Half the size is subtracted in whole numbers, so odd sizes lean right and down: 21 / 2 = 10
// gives 90 to 111, and 11 / 2 = 5 gives 95 to 106. Grids and strips use the size of one frame, not
// of the whole image.
TEST_F(ImageManagerTest, DrawCenteredByKind)
{
    pManager->DrawCentered(eImage_FbtnLeft, 100, 100); // plain 21 x 11: integer halves
    ASSERT_EQ(sink.quads.size(), 1u);
    EXPECT_EQ(sink.quads[0].dest, (vyoRect{90, 95, 111, 106}));
    sink.Clear();
    pManager->DrawCentered(eImage_HandOpen, 100, 100); // grid: frame 0 about its cell
    ASSERT_EQ(sink.quads.size(), 1u);
    EXPECT_EQ(sink.quads[0].dest, (vyoRect{90, 85, 110, 115}));
    sink.Clear();
    pManager->DrawCentered(eImage_PirateShipStd, 100, 100); // strip of 50 x 50 frames: frame 0 about its cell
    ASSERT_EQ(sink.quads.size(), 1u);
    EXPECT_EQ(sink.quads[0].dest, (vyoRect{75, 75, 125, 125}));
    EXPECT_EQ(sink.quads[0].src, (vyoRect{0, 0, 50, 50}));
}

// Styles 1 and 2 have frames of their own, while 0 and 7 both fall back to image 419. Style 1 is
// also the one tested style whose text is not 0xFFFFFFFF.
TEST_F(ImageManagerTest, DialogFramesAndColours)
{
    EXPECT_EQ(pManager->GetDialogFrame(1), pManager->GetStrip(eImage_Dlgemailgrid));
    EXPECT_EQ(pManager->GetDialogFrame(2), pManager->GetStrip(eImage_OrangeDlgTileGrid));
    EXPECT_EQ(pManager->GetDialogFrame(7), pManager->GetStrip(eImage_OrangeDlgTileGrid_419));
    EXPECT_EQ(pManager->GetDialogFrame(0), pManager->GetStrip(eImage_OrangeDlgTileGrid_419));
    EXPECT_NE(pManager->GetStrip(eImage_OrangeDlgTileGrid), pManager->GetStrip(eImage_OrangeDlgTileGrid_419)); // same file, own handles
    EXPECT_EQ(pManager->GetDialogFrame(1)->GetFrameCount(), 9);
    EXPECT_EQ(pManager->GetDialogTextColor(1), 0xFF804C05u);
    EXPECT_EQ(pManager->GetDialogTextColor(0), 0xFFFFFFFFu);
    EXPECT_EQ(pManager->GetDialogTextColor(2), 0xFFFFFFFFu);
    EXPECT_STREQ(pManager->GetFileName(eImage_Dlgemailgrid), "dlgemailgrid.png");
    // An id without a file yields null, so a caller must check before using the name as a string.
    EXPECT_EQ(pManager->GetFileName(449), nullptr);
}
