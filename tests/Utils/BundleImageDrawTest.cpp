// The generated bundle's images drawn through the image manager and the
// real renderer, read back from a GLES 1.1 context.
#include "Utils/ImageManager.h"
#include "graphics/vyoImageGrid.h"
#include "vyoFrameWork/graphics/GraphicsReadBackFixture.h"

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

TEST_F(BundleImageDraw, BundleImagesDrawTheirPlaceholders)
{
    CImageManager* pManager = CImageManager::Instance();
    vyoImage* pPlain = pManager->GetImage(eImage_FbtnLeft); // plain, 48 x 48
    ASSERT_NE(pPlain, nullptr);
    ASSERT_NE(pPlain->GetEntry(), nullptr) << "the placeholder art is missing from the bundle";
    EXPECT_EQ(pPlain->GetWidth(), 48);
    pGraphics->DrawImage(pPlain, 300, 300);
    pGraphics->DrawImageTinted(pPlain, 400, 300, 0xFFFF0000, 1.0f); // blue only
    vyoImageGrid* pStrip = pManager->GetStrip(eImage_PirateShipStd); // two frames
    ASSERT_NE(pStrip, nullptr);
    pGraphics->DrawFrame(pStrip, 500, 100, 1);
    pManager->DrawCentered(eImage_NoGraphic, 700, 500); // draws nothing
    Finish();
    const u32 plainBlue = 0xFFC86E46; // the colour of plain images
    EXPECT_TRUE(Near(ReadPixel(324, 334), plainBlue)) << std::hex << ReadPixel(324, 334);
    EXPECT_TRUE(Near(ReadPixel(424, 334), 0xFFC80000)) << std::hex << ReadPixel(424, 334);
    EXPECT_TRUE(Near(ReadPixel(290, 334), c_uBlack));
    // Frame 1 of a strip is the darker shade of the strip's green.
    EXPECT_TRUE(Near(ReadPixel(580, 200), 0xFF40883C, 16)) << std::hex << ReadPixel(580, 200);
    EXPECT_TRUE(Near(ReadPixel(501, 101), c_uBlack)); // outside the ellipse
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
