// The game started a second time in one process (as tests do): what the
// house's creatures took from the image manager must not outlive it.
#include "Game/theGameState.h"
#include "NPC/PetManager.h"
#include "support/HouseGame.h"
#include <gtest/gtest.h>

TEST(SecondGame, TheHouseIsDrawnAgainAfterTheFirstGameEnded)
{
    for (i32 iRun = 0; iRun < 2; ++iRun) {
        SCOPED_TRACE(iRun);
        HouseGame game;
        ASSERT_TRUE(game.Start());
        ASSERT_TRUE(game.FramesUntil(eScene_Menu, 200));
        // By day, so that the butterflies are drawn; a pet, so that one is.
        game.Time().SetUnix(1781827200 + 11 * 3600);
        ASSERT_TRUE(game.EnterHouse());
        ASSERT_GE(CPetManager::AddPet(577, 0, 0), 0);
        for (i32 f = 0; f < 30; ++f)
            game.Frame();
        EXPECT_EQ(theGameState::Instance()->GetSceneId(), eScene_Main);
    }
}
