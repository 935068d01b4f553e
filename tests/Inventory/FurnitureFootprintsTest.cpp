// The four rotations of a furniture kind's footprint: view A and its mirror,
// view B and its mirror on strips of four frames; and the footprint files
// the bundle generator wrote for every kind.
#include "House/FootprintFile.h"
#include "House/HouseTestState.h"
#include "Inventory/FurnitureDefs.h"
#include "Inventory/FurnitureManager.h"
#include "Utils/ImageManager.h"
#include "Utils/ImageTable.h"
#include "support/FootprintBytes.h"
#include "vyoFrameWork/graphics/ImageTestSupport.h"

#include <gtest/gtest.h>

namespace {

constexpr i32 c_iFourFrames = 439; // BedAdultOrangeStd
constexpr i32 c_iTwoFrames = 430;  // BBQPair
// Both strips are built from this width, and the mirrored origins expected below depend on it.
constexpr i16 c_iFrameWidth = 96;

// Gives each test an empty footprint store and two fake strips of known frame count and width.
// Tests write a footprint file, load it through the manager and inspect the views by rotation.
class FurnitureFootprintsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Loaded footprints are kept between calls, so one left by an earlier test would make
        // LoadFootprints(id, false) skip the file written here.
        CFurnitureManager::FreeFootprints();
        CImageManager::DestroyInstance();
        m_atlas.Add("Furniture/BedAdultOrangeStd.png", 4 * 24, 24, 4 * c_iFrameWidth, 80);
        m_atlas.Add("Furniture/bbq pair.png", 2 * 24, 24, 2 * c_iFrameWidth, 80);
    }
    void TearDown() override
    {
        // TearDown runs before the fixture's members are destroyed, so the manager is emptied
        // while the fake atlas and the test state still exist.
        CFurnitureManager::FreeFootprints();
        CImageManager::DestroyInstance();
    }
    void WriteFile(i32 iItem, const std::string& bytes)
    {
        // Asks the manager for the name, so the file lands exactly where LoadFootprints will look
        // for it.
        m_state.WriteData(CFurnitureManager::GetFootprintFileName(iItem), bytes);
    }
    // Null means that the rotation has no view; a view that is present can still have zero width
    // and height.
    static const FootprintView* View(i32 iItem, i32 iRotation)
    {
        return CFurnitureManager::GetFootprintView(iItem, iRotation);
    }

    HouseTestState m_state;
    FakeAtlas m_atlas;
};

// A view whose cells name their row and column: 100 * row + column + 1.
TestFootprintView GridView(i32 iOriginX, i32 iOriginY, i32 iWidth, i32 iHeight)
{
    // The values are unique while the width stays at 100 or less, so a swapped or shifted cell
    // shows. In a 10 x 3 grid they run from 1 to 210, and none is zero.
    TestFootprintView v{iOriginX, iOriginY, iWidth, iHeight, {}};
    for (i32 r = 0; r < iHeight; ++r)
        for (i32 c = 0; c < iWidth; ++c)
            v.cells.push_back((u32)(100 * r + c + 1));
    return v;
}

// Mirroring reverses the columns within each row and leaves the rows, the size and originY alone.
// At width 10, column 0 must hold what column 9 held. A failed ASSERT leaves only this helper, and
// the calling test goes on.
void ExpectMirrorOf(const FootprintView* pMirror, const TestFootprintView& v, i32 iOriginX)
{
    ASSERT_NE(pMirror, nullptr);
    EXPECT_EQ(pMirror->originX, iOriginX);
    EXPECT_EQ(pMirror->originY, v.originY);
    // The sizes bound the indexing below, so a mismatch must stop here before cells are read out
    // of range.
    ASSERT_EQ(pMirror->width, v.width);
    ASSERT_EQ(pMirror->height, v.height);
    for (i32 r = 0; r < v.height; ++r)
        for (i32 c = 0; c < v.width; ++c)
            EXPECT_EQ(pMirror->cells[r * v.width + c], v.cells[r * v.width + (v.width - 1 - c)]) << r << "," << c;
}

} // namespace

TEST_F(FurnitureFootprintsTest, FourFramesTwoViewsGiveFourRotations)
{
    // The two views differ in size and origin, so a rotation built from the wrong one can't pass.
    const TestFootprintView a = GridView(13, -4, 10, 3), b = GridView(-20, 6, 4, 5);
    WriteFile(c_iFourFrames, FootprintFileBytes(FootprintFile_c_uTwoViews, a, &b));
    CFurnitureManager::LoadFootprints(c_iFourFrames, false);
    ASSERT_NE(View(c_iFourFrames, 0), nullptr);
    EXPECT_EQ(View(c_iFourFrames, 0)->originX, 13);
    // The unmirrored first cell is 1; in the mirror of this 10-wide view it would be 10.
    EXPECT_EQ(View(c_iFourFrames, 0)->cells[0], 1u);
    // 8 x 10 - (13 + 96)
    ExpectMirrorOf(View(c_iFourFrames, 1), a, -29);
    ASSERT_NE(View(c_iFourFrames, 2), nullptr);
    EXPECT_EQ(View(c_iFourFrames, 2)->width, 4);
    EXPECT_EQ(View(c_iFourFrames, 2)->originX, -20);
    // 8 x 4 - (-20 + 96)
    ExpectMirrorOf(View(c_iFourFrames, 3), b, -44);
    EXPECT_EQ(View(c_iFourFrames, 4), nullptr);
    EXPECT_EQ(View(c_iFourFrames, -1), nullptr);
}

TEST_F(FurnitureFootprintsTest, OneViewOnFourFramesGivesAnEmptyThirdAndNoFourth)
{
    // A second view is supplied although the file is marked as having one, to show that its 3 x 3
    // grid is not picked up.
    const TestFootprintView a = GridView(0, 0, 5, 2), b = GridView(7, 9, 3, 3);
    WriteFile(c_iFourFrames, FootprintFileBytes(FootprintFile_c_uOneView, a, &b));
    CFurnitureManager::LoadFootprints(c_iFourFrames, false);
    ASSERT_NE(View(c_iFourFrames, 0), nullptr);
    ASSERT_NE(View(c_iFourFrames, 1), nullptr);
    ASSERT_NE(View(c_iFourFrames, 2), nullptr);
    // Rotation 2 exists but is empty, and a view without width has no mirror, hence the null for
    // rotation 3. Code using a view has to look at its size as well as at null.
    EXPECT_EQ(View(c_iFourFrames, 2)->width, 0);
    EXPECT_EQ(View(c_iFourFrames, 2)->height, 0);
    EXPECT_EQ(View(c_iFourFrames, 3), nullptr);
}

TEST_F(FurnitureFootprintsTest, TwoFramesUseOnlyTheFirstView)
{
    const TestFootprintView a = GridView(8, 8, 6, 2), b = GridView(0, 0, 2, 2);
    WriteFile(c_iTwoFrames, FootprintFileBytes(FootprintFile_c_uTwoViews, a, &b));
    CFurnitureManager::LoadFootprints(c_iTwoFrames, false);
    ASSERT_NE(View(c_iTwoFrames, 0), nullptr);
    // The grid is 8 x 6 = 48 pixels wide and the frame spans 8 to 104 in it. Flipped, the frame's
    // left edge lies at 48 - 104 = -56.
    ExpectMirrorOf(View(c_iTwoFrames, 1), a, 8 * 6 - (8 + c_iFrameWidth));
    EXPECT_EQ(View(c_iTwoFrames, 2), nullptr);
    EXPECT_EQ(View(c_iTwoFrames, 3), nullptr);
}

TEST_F(FurnitureFootprintsTest, LoadedOnceUnlessReloaded)
{
    WriteFile(c_iTwoFrames, FootprintFileBytes(FootprintFile_c_uOneView, GridView(1, 0, 2, 2), nullptr));
    CFurnitureManager::LoadFootprints(c_iTwoFrames, false);
    // The two files differ only in originX, so 1 or 2 tells which of them was read.
    WriteFile(c_iTwoFrames, FootprintFileBytes(FootprintFile_c_uOneView, GridView(2, 0, 2, 2), nullptr));
    CFurnitureManager::LoadFootprints(c_iTwoFrames, false);
    ASSERT_NE(View(c_iTwoFrames, 0), nullptr);
    EXPECT_EQ(View(c_iTwoFrames, 0)->originX, 1);
    CFurnitureManager::LoadFootprints(c_iTwoFrames, true);
    ASSERT_NE(View(c_iTwoFrames, 0), nullptr);
    EXPECT_EQ(View(c_iTwoFrames, 0)->originX, 2);
    // The mirror must be rebuilt along with the view: 16 - 98 = -82, where the earlier file would
    // give -81.
    EXPECT_EQ(View(c_iTwoFrames, 1)->originX, 8 * 2 - (2 + c_iFrameWidth));

    // A reload that finds no file leaves the piece without a footprint.
    m_state.WriteData(CFurnitureManager::GetFootprintFileName(c_iTwoFrames), "PAMF");
    // These four bytes yield no view, and the views loaded before are dropped, not kept as a
    // fallback.
    CFurnitureManager::LoadFootprints(c_iTwoFrames, true);
    for (i32 r = 0; r < Furniture_c_iRotations; ++r)
        EXPECT_EQ(View(c_iTwoFrames, r), nullptr) << r;
}

TEST_F(FurnitureFootprintsTest, PetsOtherIdsAndMissingFilesHaveNone)
{
    const std::string file = FootprintFileBytes(FootprintFile_c_uOneView, GridView(0, 0, 2, 2), nullptr);
    // With a readable file in place under the pets' name, their empty result comes from being pets
    // and not from a missing file. The bed's id has no file in this test.
    m_state.WriteData("pet_grid.fmap", file);
    for (i32 id : {572, 585, 429, 746, -5, c_iFourFrames}) {
        CFurnitureManager::LoadFootprints(id, false);
        for (i32 r = 0; r < Furniture_c_iRotations; ++r)
            EXPECT_EQ(View(id, r), nullptr) << id << " rotation " << r;
    }
}

TEST_F(FurnitureFootprintsTest, MirrorOfAViewWithoutWidthIsNone)
{
    const u32 cells[4] = {1, 2, 3, 4};
    const vyoRect rc = {0, 0, 96, 96};
    // A zero or negative width gives no mirror, while a height of zero still does, with its origin
    // computed as usual: 32 - 101 = -69.
    EXPECT_EQ(CFurnitureManager::MirrorView(rc, FootprintView{5, 5, 0, 2, cells}), nullptr);
    EXPECT_EQ(CFurnitureManager::MirrorView(rc, FootprintView{5, 5, -2, 2, cells}), nullptr);
    auto pFlat = CFurnitureManager::MirrorView(rc, FootprintView{5, 5, 4, 0, cells});
    ASSERT_NE(pFlat, nullptr);
    EXPECT_EQ(pFlat->view.originX, 32 - 101);
}

// The files the bundle generator drew from the placeholder art: every kind
// but the pets has one that the game reads, with a second view exactly when
// its strip has four frames, and the pieces people use have a use spot.
TEST(BundleFootprints, EveryKindHasAReadableFootprint)
{
    i32 iFiles = 0;
    for (i32 i = 0; i < CFurnitureDefs::GetRowCount(); ++i) {
        const FurnitureDefinition& def = CFurnitureDefs::GetRows()[i];
        if (CFurnitureManager::IsPet(def.id))
            continue;
        SCOPED_TRACE(def.szName);
        // Reads the file directly, past the manager's store and without the fixture's fake strips.
        auto pFile = CContentMap::LoadFootprint(CFurnitureManager::GetFootprintFileName(def.id));
        ASSERT_NE(pFile, nullptr);
        ++iFiles;
        EXPECT_GT(pFile->viewA.width, 0);
        EXPECT_GT(pFile->viewA.height, 0);
        // The second view is present even for strips of two frames, where its width is not
        // positive; the width tells whether it is real.
        ASSERT_TRUE(pFile->bHasViewB);
        const bool bFourFrames = CImageTable::FindRow(def.image)->columns == 4;
        EXPECT_EQ(pFile->viewB.width > 0, bFourFrames);
        // Pieces on layers 5 and 6 are the ones used and walked around; those on the lower layers
        // block nothing.
        const bool bUsed = def.layer == 5 || def.layer == 6;
        EXPECT_EQ(CContentMap::FootprintHasObject(pFile->viewA, 19), bUsed);
        // Index width / 2 falls in the first row, so this samples the middle cell of the top edge.
        const ContentCell corner = CContentMap::DecodeWord(pFile->viewA.cells[pFile->viewA.width / 2]);
        EXPECT_EQ(corner.blocking, bUsed) << "floor pieces are walked over";
    }
    // 316 rows less the 14 pets.
    EXPECT_EQ(iFiles, 302);
}
