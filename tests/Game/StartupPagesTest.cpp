// Which texture-atlas pages the game loads before the house, on the
// generated bundle: the loading scene and the title menu draw only from
// pages that load at start-up and stay, and only such pages do; everything
// else waits until the house draws it.
#include "Game/theGameState.h"
#include "graphics/vyoDrawSink.h"
#include "graphics/vyoRenderer.h"
#include "graphics/vyoTexturePages.h"
#include "support/GLTestContext.h"
#include "support/HouseGame.h"
#include <set>

namespace {

// Passes everything on to the renderer and notes the pages drawn from.
class PageRecorder : public vyoDrawSink {
public:
    PageRecorder() { Install(this); }
    ~PageRecorder() override { Install(nullptr); }
    bool DrawQuad(vyoAtlasEntry* pEntry, vyoPoint destTL, vyoPoint destBR, vyoPoint srcTL, vyoPoint srcBR, u8 uCentre,
                  f32 r, f32 g, f32 b, f32 a, f32 fScale) override
    {
        if (pEntry)
            pages.insert(pEntry->page);
        return vyoRenderer::DrawQuad(pEntry, destTL, destBR, srcTL, srcBR, uCentre, r, g, b, a, fScale);
    }
    bool FillRect(vyoPoint topLeft, vyoPoint bottomRight, f32 r, f32 g, f32 b, f32 a) override
    {
        return vyoRenderer::FillRect(topLeft, bottomRight, r, g, b, a);
    }
    bool DrawLine(f32 x1, f32 y1, f32 x2, f32 y2, f32 r1, f32 g1, f32 b1, f32 a1, f32 r2, f32 g2, f32 b2,
                  f32 a2) override
    {
        return vyoRenderer::DrawLine(x1, y1, x2, y2, r1, g1, b1, a1, r2, g2, b2, a2);
    }
    bool IsClipEnabled() override { return vyoRenderer::IsClipEnabled(); }

    std::set<i32> pages;
};

class StartupPagesTest : public GLTestContext {};

std::set<i32> PermanentPages()
{
    std::set<i32> pages;
    for (i32 p = 0; p < vyoTexturePages::GetPageCount(); ++p)
        if (!vyoTexturePages::GetPage(p)->IsOnDemand())
            pages.insert(p);
    return pages;
}

} // namespace

TEST_F(StartupPagesTest, OnlyWhatTheFirstScreensDrawLoadsBeforeTheHouse)
{
    HouseGame game;
    PageRecorder recorder;
    ASSERT_TRUE(game.Start());
    ASSERT_TRUE(game.FramesUntil(eScene_Menu, 200));
    ASSERT_FALSE(recorder.pages.empty()) << "the loading scene and the title menu draw their texts";
    EXPECT_EQ(PermanentPages(), recorder.pages);
    EXPECT_EQ(vyoTexturePages::GetResidentCount(), 0) << "no on-demand page before the house";

    ASSERT_TRUE(game.EnterHouse());
    EXPECT_GT(vyoTexturePages::GetResidentCount(), 0) << "the house loads the pages it draws";
    for (i32 p : recorder.pages)
        EXPECT_TRUE(vyoTexturePages::GetPage(p)->IsTextureLoaded()) << "page " << p;
}
