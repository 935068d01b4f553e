// The house with its HUD as the player first sees it, rendered headless on
// the generated bundle at both widths and written as PNG files into the
// test output folder (test-tmp/pictures) for people to look at; the
// numbers check what they can: the portrait box's blue behind the selected
// founder, the bar under the house, the white welcome line over it.
#include "Game/theGameState.h"
#include "Scenes/HouseSceneHud.h"
#include "Utils/ImageIds.h"
#include "Utils/ImageManager.h"
#include "Villagers/VillagerManager.h"
#include "graphics/vyoImage.h"
#include "support/GLTestContext.h"
#include "support/HouseGame.h"
#include "support/PngFile.h"
#include <cstring>
#include <filesystem>

namespace {

class HouseHudPictureTest : public GLTestContext, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override
    {
        m_iWidth = GetParam();
        GLTestContext::SetUp();
    }
    void Write(const std::string& name)
    {
        const std::vector<u32> all = ReadAll();
        std::vector<u8> rgba((size_t)m_iWidth * m_iHeight * 4);
        for (int y = 0; y < m_iHeight; ++y) // GL's rows come from the bottom
            std::memcpy(&rgba[(size_t)y * m_iWidth * 4], &all[(size_t)(m_iHeight - 1 - y) * m_iWidth],
                        (size_t)m_iWidth * 4);
        const std::string folder = std::string(KH_TEST_TMP) + "/pictures";
        std::filesystem::create_directories(folder);
        EXPECT_TRUE(PngFile::Write(folder + "/" + name, m_iWidth, m_iHeight, rgba.data()));
    }
    static int Red(u32 px) { return (int)(px & 0xff); }
    static int Green(u32 px) { return (int)((px >> 8) & 0xff); }
    static int Blue(u32 px) { return (int)((px >> 16) & 0xff); }
};

TEST_P(HouseHudPictureTest, TheHouseWithItsHud)
{
    HouseGame game;
    ASSERT_TRUE(game.EnterHouseByDay(m_iWidth > 800));
    ASSERT_EQ(theGameState::Instance()->GetScreenWidth(), m_iWidth);
    game.Frame();
    Write("house_hud_" + std::to_string(m_iWidth) + ".png");

    const HouseHudLayout l = HouseHudLayout::For(m_iWidth);
    // The founder is selected: under its face, the portrait box's
    // bottom-left corner is the box's blue (#135B8E).
    ASSERT_GE(theGameState::Instance()->GetSelectedVillager(), 0);
    const u32 box = ReadPixel(l.iHudX + 5, 552);
    EXPECT_NEAR(Red(box), 0x13, 8);
    EXPECT_NEAR(Green(box), 0x5B, 8);
    EXPECT_NEAR(Blue(box), 0x8E, 8);
    // The welcome line: white pixels in the middle of its row.
    int iWhite = 0;
    for (int x = l.iWideShift + 300; x < l.iWideShift + 490; ++x)
        for (int y = 497; y < 515; ++y)
            iWhite += ReadPixel(x, y) == 0xffffffffu;
    EXPECT_GT(iWhite, 30) << "Welcome to Kinhollow 2.";

    // With nobody selected the labels empty and the prompt takes the
    // portrait's place, in white at x 18 (wide 95).
    CVillagerManager::ClearSelection();
    game.Frame();
    Write("house_hud_unselected_" + std::to_string(m_iWidth) + ".png");
    EXPECT_STREQ(HouseSceneHud::Texts().szName, "");
    const vyoImage* pBar = CImageManager::Instance()->GetImage(eImage_MainBGWs);
    ASSERT_NE(pBar, nullptr);
    const int iPromptTop = m_iHeight - pBar->GetHeight() + 51;
    int iPrompt = 0;
    for (int x = l.iHudX + 19; x < l.iHudX + 120; ++x)
        for (int y = iPromptTop; y < iPromptTop + 20; ++y)
            iPrompt += ReadPixel(x, y) == 0xffffffffu;
    EXPECT_GT(iPrompt, 20) << "Touch to select...";
}

INSTANTIATE_TEST_SUITE_P(Widths, HouseHudPictureTest, ::testing::Values(800, 1066));

} // namespace
