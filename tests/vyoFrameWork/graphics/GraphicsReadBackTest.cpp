// The facade's drawing through the real renderer and the generated bundle,
// read back from a GLES 1.1 context.
#include "Platform/PlatformPaths.h"
#include "Utils/ImageManager.h"
#include "graphics/vyoGraphics.h"
#include "graphics/vyoImageGrid.h"
#include "graphics/vyoRenderer.h"
#include "graphics/vyoTexturePages.h"
#include "support/GLTestContext.h"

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

TEST_F(GraphicsReadBack, BundleImagesDrawTheirPlaceholders)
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

TEST_F(GraphicsReadBack, FurnitureMaskMatchesItsPicture)
{
    vyoImageGrid* pStrip = CImageManager::Instance()->GetStrip(eImage_PirateShipStd);
    ASSERT_NE(pStrip, nullptr);
    ASSERT_TRUE(pStrip->GetData()->HasMask());
    EXPECT_TRUE(pStrip->HitTestFrame(1, vyoPoint(80, 80)));
    EXPECT_FALSE(pStrip->HitTestFrame(1, vyoPoint(1, 1)));
    Finish();
}
