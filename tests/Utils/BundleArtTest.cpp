// The generated bundle against the image table: every row finds its
// picture, with cells of some size, and the furniture strips their masks.
#include "Platform/PlatformPaths.h"
#include "Utils/ImageManager.h"
#include "graphics/vyoImageGrid.h"
#include "graphics/vyoTexturePages.h"
#include "support/GLTestContext.h"

namespace {

class BundleArt : public GLTestContext {
protected:
    void SetUp() override
    {
        GLTestContext::SetUp();
        PlatformResetPaths();
        vyoTexturePages::Shutdown();
    }
    void TearDown() override
    {
        // The manager's images point into the texture pages, so it goes first, then the pages, and
        // the GL context last, while textures can still be released.
        CImageManager::DestroyInstance();
        vyoTexturePages::Shutdown();
        GLTestContext::TearDown();
    }
};

// Tells which rows must have a mask. The id ranges include both ends and hold 306 + 3 = 309 ids; a
// row in range that is not a strip does not count.
bool IsFurnitureStrip(const ImageTableRow& row)
{
    bool bRange = (row.id >= 23 && row.id <= 328) || (row.id >= 393 && row.id <= 395);
    return bRange && CImageTable::KindOf(row) == eImageKind_Strip;
}

} // namespace

TEST_F(BundleArt, EveryRowFindsItsPicture)
{
    CImageManager* pManager = CImageManager::Instance();
    i32 iMasks = 0;
    for (i32 i = 0; i < CImageTable::GetRowCount(); ++i) {
        const ImageTableRow& row = CImageTable::GetRows()[i];
        if (!row.file)
            continue;
        eImageKind kind = CImageTable::KindOf(row);
        if (kind == eImageKind_Plain) {
            vyoImage* pImage = pManager->GetImage(row.id);
            ASSERT_NE(pImage, nullptr) << row.id;
            // Row 0 must still give an image object, but one without an entry, so callers can draw
            // it without a special case.
            if (row.id == 0) {
                EXPECT_EQ(pImage->GetEntry(), nullptr) << "No Graphic draws nothing";
                continue;
            }
            EXPECT_NE(pImage->GetEntry(), nullptr) << row.id << " " << row.file;
            EXPECT_GT(pImage->GetWidth(), 0) << row.id;
            continue;
        }
        vyoImageGrid* pGrid = pManager->GetStrip(row.id);
        ASSERT_NE(pGrid, nullptr) << row.id;
        vyoRect cell;
        // The last frame is the one to ask for because a strip may be split over several files,
        // and a missing later file would not show at frame 0. The entry is read after this call,
        // as that frame's.
        pGrid->GetFrameRect(pGrid->GetFrameCount() - 1, &cell);
        EXPECT_NE(pGrid->GetEntry(), nullptr) << row.id << " " << row.file << ": last frame";
        EXPECT_GT(cell.Width(), 0) << row.id;
        EXPECT_GT(cell.Height(), 0) << row.id;
        if (IsFurnitureStrip(row)) {
            EXPECT_TRUE(pGrid->GetData()->HasMask()) << row.id << " " << row.file;
            // A failed EXPECT does not stop the loop, so only strips that really have a mask are
            // counted.
            iMasks += pGrid->GetData()->HasMask() ? 1 : 0;
        }
    }
    // Guards against a loop that passes by checking nothing: of the 309 possible ids, at least 301
    // must have turned up as masked strips.
    EXPECT_GT(iMasks, 300);
}

TEST_F(BundleArt, SplitImagesHaveAPartPerCellRow)
{
    // The villagers' bodies: 50 looks over 54 file rows, one look per file.
    vyoImageGrid* pBodies = CImageManager::Instance()->GetStrip(eImage_FemaleBodies);
    ASSERT_NE(pBodies, nullptr);
    // The first, a middle and the last of the 50 looks.
    for (i32 look : {0, 25, 49}) {
        vyoRect r;
        // Column 31 of the look's row. The top must be 0 even for look 49, since the rectangle is
        // measured inside that look's own file and not down one tall sheet.
        pBodies->GetCellRect(31, look, &r);
        ASSERT_NE(pBodies->GetEntry(), nullptr) << look;
        EXPECT_EQ(r.Width(), pBodies->GetCellDrawnWidth());
        EXPECT_EQ(r.y1, 0) << "each look is the first row of its own file";
    }
}
