// Not a test: pictures of the player's hand in the house at both widths
// (a villager lifted over a room, the praise glove's sparkles, the ball in
// the air), written full size as PNG files into the folder KH_SCREENS_DIR
// names, to be looked at. Disabled, so that test runs skip it; run it with
// --gtest_also_run_disabled_tests --gtest_filter='HandScreens*'.
#include "Game/theGameState.h"
#include "House/Camera.h"
#include "Inventory/ItemIds.h"
#include "Inventory/ItemToolbar.h"
#include "Scenes/Ball.h"
#include "Villagers/Villager.h"
#include "Villagers/VillagerManager.h"
#include "core/vyoInputQueue.h"
#include "support/GLTestContext.h"
#include "support/HouseGame.h"
#include "support/PngFile.h"

#include <cstdlib>
#include <string>
#include <vector>

namespace {

class HandScreens : public GLTestContext {
protected:
    void Shot(HouseGame& game, const std::string& name, int iFrames)
    {
        for (int i = 0; i < iFrames; ++i)
            game.Frame();
        const std::vector<u32> all = ReadAll();
        std::vector<u8> rgba((size_t)m_iWidth * m_iHeight * 4);
        for (int y = 0; y < m_iHeight; ++y)
            for (int x = 0; x < m_iWidth; ++x)
                for (int ch = 0; ch < 4; ++ch)
                    rgba[((size_t)y * m_iWidth + x) * 4 + ch] =
                        ch == 3 ? 255 : (u8)((all[(size_t)(m_iHeight - 1 - y) * m_iWidth + x] >> (8 * ch)) & 0xFF);
        const char* szDir = std::getenv("KH_SCREENS_DIR");
        ASSERT_NE(szDir, nullptr) << "KH_SCREENS_DIR names the folder of the pictures";
        ASSERT_TRUE(PngFile::Write(std::string(szDir) + "/" + name, m_iWidth, m_iHeight, rgba.data()));
    }
    static void Press(bool bDown, vyoPoint p) { vyoInputQueue::Instance()->PushButton(bDown, p.x, p.y); }
    static void Move(vyoPoint p) { vyoInputQueue::Instance()->PushMove(p.x, p.y); }

    void Run(bool bWide)
    {
        const std::string w = bWide ? "-1066" : "-800";
        HouseGame::DropEarlierPieces();
        HouseGame game;
        ASSERT_TRUE(game.EnterHouseByDay(bWide));
        const i32 iSlot = CVillagerManager::AddVillager(-1, 1, 400);
        ASSERT_GE(iSlot, 0);
        CVillager& v = CVillagerManager::GetVillager(iSlot);
        const vyoPoint o = Camera.GetOrigin();
        v.SetFeetPos(vyoPoint(o.x + 420, o.y + 380));
        StopAll(game);
        const vyoPoint body(v.m_iX + 28 - o.x, v.m_iY + 40 - o.y);

        // Lifted: it hangs above the finger, dust where it stood.
        Press(true, body);
        game.Frame();
        for (int i = 1; i <= 4; ++i) {
            Move(vyoPoint(body.x + 30 * i, body.y + 10 * i));
            game.Frame();
        }
        Shot(game, "hand-lifted" + w + ".png", 2);
        Press(false, vyoPoint(body.x + 120, body.y + 40));
        StopAll(game);

        // The praise glove on the villager: sparkles and a rainbow.
        const vyoPoint o2 = Camera.GetOrigin();
        const vyoPoint at(v.m_iX + 28 - o2.x, v.m_iY + 40 - o2.y);
        CItemToolbar::HoldItem(eItem_RewardSpray);
        Press(true, at);
        game.Frame();
        Shot(game, "hand-praise" + w + ".png", 4);
        Press(false, at);
        game.Frame();

        // The ball a few frames after it left the finger.
        CBall::Throw(vyoPoint(300, 200));
        Shot(game, "hand-ball" + w + ".png", 6);
    }
    // Frames until the camera has stopped where the touches moved it.
    static void StopAll(HouseGame& game)
    {
        for (int i = 0; i < 5; ++i)
            game.Frame();
        Camera.Stop();
    }
};

class HandScreensWide : public HandScreens {
protected:
    void SetUp() override
    {
        m_iWidth = 1066;
        HandScreens::SetUp();
    }
};

} // namespace

TEST_F(HandScreens, DISABLED_TheHand) { Run(false); }
TEST_F(HandScreensWide, DISABLED_TheHand) { Run(true); }
