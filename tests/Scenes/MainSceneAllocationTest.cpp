// The house scene's tick allocates nothing: 10 000 ticks of the running game
// in the house, the timed block every thirtieth, with the founder at home.
#include "Game/theGameState.h"
#include "Scenes/HouseSceneTimed.h"
#include "Scenes/MainScene.h"
#include "support/AllocationCounter.h"
#include "support/HouseGame.h"
#include <gtest/gtest.h>

TEST(MainSceneAllocation, TenThousandTicksAllocateNothing)
{
    HouseGame game;
    FixedRandom draws;
    ASSERT_TRUE(game.EnterHouseByDay());
    theGameState::Instance()->Wide().nextIslandEvent = ~0u;
    theMainScene* pScene = theMainScene::Get();
    ASSERT_NE(pScene, nullptr);
    // A first round of each kind outside the count.
    HouseSceneTimed::RunOnNextTick();
    pScene->Update();
    pScene->Update();
    AllocationCounter allocations;
    for (i32 i = 0; i < 10000; ++i) {
        if (i % 30 == 0)
            HouseSceneTimed::RunOnNextTick();
        pScene->Update();
    }
    EXPECT_EQ(allocations.Count(), 0);
}
