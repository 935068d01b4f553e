// The pets, birds and butterflies in the running house: a pet walks about
// on its own plan and answers the player's tap.
#include "Game/HouseLink.h"
#include "Game/theGameState.h"
#include "NPC/ButterflyFlock.h"
#include "NPC/Pet.h"
#include "NPC/PetManager.h"
#include "core/vyoInputQueue.h"
#include "support/GLTestContext.h"
#include "support/HouseGame.h"

namespace {

class HouseCreaturesTest : public GLTestContext {};

// Frames of the running game, a second of game time every 30 of them.
void RunFrames(HouseGame& game, i32 iFrames, i32& iFrame)
{
    for (i32 i = 0; i < iFrames; ++i, ++iFrame) {
        if (iFrame % 30 == 0)
            game.Time().AdvanceSeconds(1);
        game.Frame();
    }
}

} // namespace

TEST_F(HouseCreaturesTest, APetInTheHouseWalksAboutAndAnswersATap)
{
    HouseGame game;
    ASSERT_TRUE(game.Start());
    ASSERT_TRUE(game.FramesUntil(eScene_Menu, 200));
    ASSERT_TRUE(game.EnterHouse());
    const i32 iPet = CPetManager::AddPet(577, 0, 0);
    ASSERT_GE(iPet, 0);
    CPet& dog = CPetManager::GetPet(iPet);
    const vyoPoint start = dog.GetFeetPosition();
    i32 iFrame = 0;
    bool bMoved = false;
    for (i32 i = 0; i < 120 && !bMoved; ++i) {
        RunFrames(game, 30, iFrame);
        bMoved = dog.GetFeetPosition() != start;
    }
    EXPECT_TRUE(bMoved) << "the dog stayed at " << start.x << "," << start.y;

    // The view over the dog, and a tap on it.
    HouseLink::PutCamera(vyoPoint(dog.m_iX - 300, dog.m_iY - 200));
    game.Frame();
    const vyoPoint o = HouseLink::CameraOrigin();
    const vyoPoint at(dog.m_iX - o.x + 28, dog.m_iY - o.y + 40);
    vyoInputQueue::Instance()->PushButton(true, at.x, at.y);
    vyoInputQueue::Instance()->PushButton(false, at.x, at.y);
    game.Frame();
    game.Frame();
    EXPECT_GT(dog.m_iTapHeat, 20) << "the tap reached the dog";
    EXPECT_TRUE(CButterflyFlock::Instance().Get(0).active) << "the butterflies are out";
}
