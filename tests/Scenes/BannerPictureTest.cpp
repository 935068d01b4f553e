// The goal banner in the running house, drawn by GL on the generated bundle
// at both widths just after goal 0 completed, and written as PNG files into
// the test output folder (test-tmp/pictures: banner_800.png,
// banner_1066.png) for people to look at. The numbers check the panel's
// place: orange over the house where the banner lies, the house as it was
// beside it.
#include "Achievements/Achievement.h"
#include "Game/Bank.h"
#include "Game/theGameState.h"
#include "House/Daylight.h"
#include "support/GLTestContext.h"
#include "support/HouseGame.h"
#include "support/PngFile.h"
#include <cstring>
#include <filesystem>
#include <string>

namespace {

class BannerPictureTest : public GLTestContext, public ::testing::WithParamInterface<int> {
protected:
    BannerPictureTest() { m_iWidth = GetParam(); }
    void TearDown() override
    {
        CDaylight::SetHourOffset(0.0f);
        GLTestContext::TearDown();
    }
    // The mean red minus blue over a rectangle of the frame buffer.
    static double Orange(const std::vector<u32>& all, int iWidth, int iHeight, vyoRect rc)
    {
        double d = 0;
        size_t n = 0;
        for (int y = rc.y1; y < rc.y2; ++y)
            for (int x = rc.x1; x < rc.x2; ++x, ++n) {
                const u32 c = all[(size_t)(iHeight - 1 - y) * iWidth + x];
                d += (double)(c & 0xFF) - (double)((c >> 16) & 0xFF);
            }
        return d / (double)n;
    }
    void Write(const std::vector<u32>& all, const std::string& name) const
    {
        const std::string folder = std::string(KH_TEST_TMP) + "/pictures";
        std::filesystem::create_directories(folder);
        std::vector<u8> rgba((size_t)m_iWidth * m_iHeight * 4);
        for (int y = 0; y < m_iHeight; ++y)
            std::memcpy(&rgba[(size_t)y * m_iWidth * 4], &all[(size_t)(m_iHeight - 1 - y) * m_iWidth], (size_t)m_iWidth * 4);
        EXPECT_TRUE(PngFile::Write(folder + "/" + name, m_iWidth, m_iHeight, rgba.data())) << name;
    }
};

} // namespace

TEST_P(BannerPictureTest, GoalZeroIsAnnouncedOverTheHouse)
{
    HouseGame game;
    ASSERT_TRUE(game.EnterHouseByDay(m_iWidth > 800));
    ASSERT_EQ(theGameState::Instance()->GetScreenWidth(), m_iWidth);
    game.Frame();
    const std::vector<u32> before = ReadAll();
    const f64 fBalance = CBank::GetBalance();

    CAchievement::AddProgress(eAchievement_Earned100Coins, 100);
    for (int i = 0; i < 8; ++i) // the sparkles show their first frames
        game.Frame();
    ASSERT_TRUE(CAchievement::IsBannerShowing());
    EXPECT_EQ(CBank::GetBalance(), fBalance + 25.0);
    const std::vector<u32> after = ReadAll();
    Write(after, "banner_" + std::to_string(m_iWidth) + ".png");

    const int c = theGameState::Instance()->IsWideLayout() ? theGameState::Instance()->GetCentringOffset() : 0;
    const vyoRect panel = {51 + c + 20, 380, 51 + c + 680, 430};
    EXPECT_GT(Orange(after, m_iWidth, m_iHeight, panel), Orange(before, m_iWidth, m_iHeight, panel) + 40.0)
        << "the orange panel lies over the house";
    const vyoRect left = {0, 380, 40 + c, 430};
    EXPECT_NEAR(Orange(after, m_iWidth, m_iHeight, left), Orange(before, m_iWidth, m_iHeight, left), 10.0)
        << "the house beside it as it was";
    CAchievement::Reset();
}

INSTANTIATE_TEST_SUITE_P(BothWidths, BannerPictureTest, ::testing::Values(800, 1066));
