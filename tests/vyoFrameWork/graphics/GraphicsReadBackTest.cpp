// The facade's drawing through the real renderer and the generated bundle,
// read back from a GLES 1.1 context.
#include "Platform/PlatformPaths.h"
#include "Utils/ImageManager.h"
#include "graphics/vyoGraphics.h"
#include "graphics/vyoImageGrid.h"
#include "graphics/vyoRenderer.h"
#include "graphics/vyoTexturePages.h"
#include "support/GLTestContext.h"
#include "support/StagedArt.h"

#include <cstdlib>

namespace {

constexpr u32 c_uBlack = 0xFF000000;

class GraphicsReadBack : public GLTestContext {
protected:
    void SetUp() override
    {
        GLTestContext::SetUp();
        PlatformResetPaths();
        vyoTexturePages::Shutdown();
        vyoRenderer::Init(m_iWidth, m_iHeight);
        pGraphics = vyoGraphics::Create(m_iWidth, m_iHeight, "test", true, 32);
        vyoRenderer::BeginFrame(0, m_iWidth, m_iHeight);
        vyoRect screen = {0, 0, m_iWidth, m_iHeight};
        pGraphics->FillRect(&screen, c_uBlack);
    }
    void TearDown() override
    {
        CImageManager::DestroyInstance();
        vyoGraphics::Destroy();
        vyoTexturePages::Shutdown();
        vyoRenderer::Shutdown();
        GLTestContext::TearDown();
    }
    void Finish() { vyoRenderer::EndFrame(); }

    static bool Near(u32 a, u32 b, int tolerance = 12)
    {
        for (int shift = 0; shift < 24; shift += 8)
            if (std::abs((int)((a >> shift) & 0xFF) - (int)((b >> shift) & 0xFF)) > tolerance)
                return false;
        return true;
    }

    vyoGraphics* pGraphics = nullptr;
};

} // namespace

TEST_F(GraphicsReadBack, RectOutlineCoversBothEdges)
{
    vyoRect r = {10, 10, 20, 20};
    pGraphics->DrawRect(&r, 0xFF0000FF);
    Finish();
    for (auto p : {vyoPoint(10, 10), vyoPoint(20, 20), vyoPoint(15, 10), vyoPoint(20, 15), vyoPoint(10, 20)})
        EXPECT_TRUE(Near(ReadPixel(p.x, p.y), 0xFF0000FF)) << p.x << "," << p.y << " " << std::hex << ReadPixel(p.x, p.y);
    for (auto p : {vyoPoint(15, 15), vyoPoint(21, 21), vyoPoint(9, 10), vyoPoint(15, 21)})
        EXPECT_TRUE(Near(ReadPixel(p.x, p.y), c_uBlack)) << p.x << "," << p.y << " " << std::hex << ReadPixel(p.x, p.y);
}

TEST_F(GraphicsReadBack, ClippedFillStaysInside)
{
    pGraphics->SetClipRect(vyoPoint(100, 100), vyoPoint(200, 200));
    vyoRenderer::SetClipRect(vyoPoint(100, 100), vyoPoint(200, 200));
    vyoRenderer::EnableClip(true);
    vyoRect r = {50, 50, 300, 300};
    pGraphics->FillRect(&r, 0xFF00FF00);
    pGraphics->ClearClipRect();
    Finish();
    EXPECT_TRUE(Near(ReadPixel(150, 150), 0xFF00FF00));
    EXPECT_TRUE(Near(ReadPixel(60, 60), c_uBlack));
    EXPECT_TRUE(Near(ReadPixel(250, 250), c_uBlack));
}

// The bundle's pictures are drawn as they were staged: a plain picture, its
// tinted copy and a strip's second frame show the staged colours where the
// picture is uniform, and nothing where it is transparent.
TEST_F(GraphicsReadBack, BundleImagesDrawTheirStagedPictures)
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
    const std::optional<StagedPicture> plain = ReadStagedArt("img3");
    const std::optional<StagedPicture> strip = ReadStagedArt("img85");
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

TEST_F(GraphicsReadBack, FurnitureMaskMatchesItsPicture)
{
    vyoImageGrid* pStrip = CImageManager::Instance()->GetStrip(eImage_PirateShipStd);
    ASSERT_NE(pStrip, nullptr);
    ASSERT_TRUE(pStrip->GetData()->HasMask());
    EXPECT_TRUE(pStrip->HitTestFrame(1, vyoPoint(80, 80)));
    EXPECT_FALSE(pStrip->HitTestFrame(1, vyoPoint(1, 1)));
    Finish();
}
