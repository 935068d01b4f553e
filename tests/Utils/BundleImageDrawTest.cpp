// The generated bundle's images drawn through the image manager and the
// real renderer, read back from a GLES 1.1 context.
#include "Utils/ImageManager.h"
#include "graphics/vyoImageGrid.h"
#include "support/StagedArt.h"
#include "vyoFrameWork/graphics/GraphicsReadBackFixture.h"

#include <string>

namespace {

constexpr u32 c_uBlack = GraphicsReadBack_c_uBlack;

class BundleImageDraw : public GraphicsReadBack {
protected:
    void TearDown() override
    {
        CImageManager::DestroyInstance();
        GraphicsReadBack::TearDown();
    }
};

} // namespace

// The bundle's pictures are drawn as they were staged: a plain picture, its
// tinted copy and a strip's second frame show the staged colours where the
// picture is uniform, and nothing where it is transparent.
TEST_F(BundleImageDraw, BundleImagesDrawTheirStagedPictures)
{
    CImageManager* pManager = CImageManager::Instance();
    vyoImage* pPlain = pManager->GetImage(eImage_FbtnLeft); // plain, 48 x 48
    ASSERT_NE(pPlain, nullptr);
    ASSERT_NE(pPlain->GetEntry(), nullptr) << "the bundle's art is missing";
    EXPECT_EQ(pPlain->GetWidth(), 48);
    pGraphics->DrawImage(pPlain, 300, 300);
    pGraphics->DrawImageTinted(pPlain, 400, 300, 0xFFFF0000, 1.0f); // blue only
    vyoImageGrid* pStrip = pManager->GetStrip(eImage_PirateShipStd); // two frames
    ASSERT_NE(pStrip, nullptr);
    pGraphics->DrawFrame(pStrip, 500, 100, 1);
    pManager->DrawCentered(eImage_NoGraphic, 700, 500); // draws nothing
    Finish();
    const std::optional<StagedPicture> plain = ReadStagedArt("img" + std::to_string(eImage_FbtnLeft));
    const std::optional<StagedPicture> strip = ReadStagedArt("img" + std::to_string(eImage_PirateShipStd));
    ASSERT_TRUE(plain && strip);
    ASSERT_EQ(plain->width, 48u) << "stored at its drawn size";
    const auto inPlain = FindUniformPoint(*plain, 0, 48, 0, 48, true);
    const auto besidePlain = FindUniformPoint(*plain, 0, 48, 0, 48, false);
    ASSERT_TRUE(inPlain && besidePlain);
    const u32 c = plain->At(inPlain->x, inPlain->y);
    EXPECT_TRUE(Near(ReadPixel(300 + inPlain->x, 300 + inPlain->y), c)) << std::hex << ReadPixel(300 + inPlain->x, 300 + inPlain->y);
    EXPECT_TRUE(Near(ReadPixel(400 + inPlain->x, 300 + inPlain->y), 0xFF000000 | (c & 0x00FF0000)));
    EXPECT_TRUE(Near(ReadPixel(300 + besidePlain->x, 300 + besidePlain->y), c_uBlack));
    EXPECT_TRUE(Near(ReadPixel(290, 334), c_uBlack));
    // Frame 1 of the strip: the stored cell is drawn at four times its size.
    const u32 cell = strip->width / 2, scale = strip->drawnWidth / strip->width;
    const auto inFrame = FindUniformPoint(*strip, cell, 2 * cell, 0, strip->height, true);
    const auto besideFrame = FindUniformPoint(*strip, cell, 2 * cell, 0, strip->height, false);
    ASSERT_TRUE(inFrame && besideFrame);
    auto screen = [&](StoredPoint p) { return vyoPoint(500 + (i32)((p.x - cell) * scale + scale / 2), 100 + (i32)(p.y * scale + scale / 2)); };
    const vyoPoint on = screen(*inFrame), off = screen(*besideFrame);
    EXPECT_TRUE(Near(ReadPixel(on.x, on.y), strip->At(inFrame->x, inFrame->y), 16)) << std::hex << ReadPixel(on.x, on.y);
    EXPECT_TRUE(Near(ReadPixel(off.x, off.y), c_uBlack));
    EXPECT_TRUE(Near(ReadPixel(700, 500), c_uBlack));
}

TEST_F(BundleImageDraw, FurnitureMaskMatchesItsPicture)
{
    vyoImageGrid* pStrip = CImageManager::Instance()->GetStrip(eImage_PirateShipStd);
    ASSERT_NE(pStrip, nullptr);
    ASSERT_TRUE(pStrip->GetData()->HasMask());
    EXPECT_TRUE(pStrip->HitTestFrame(1, vyoPoint(80, 80)));
    EXPECT_FALSE(pStrip->HitTestFrame(1, vyoPoint(1, 1)));
    Finish();
}
