// The real game on the generated bundle: a household in the house scene
// lives on its own, walking about, idling and choosing again.
#include "Game/theGameState.h"
#include "Villagers/Villager.h"
#include "Villagers/VillagerManager.h"
#include "support/HouseGame.h"
#include <gtest/gtest.h>

TEST(IdleHousehold, MembersInTheHouseWalkAboutAndChooseAgain)
{
    HouseGame game;
    ASSERT_TRUE(game.Start());
    ASSERT_TRUE(game.FramesUntil(eScene_Menu, 200));
    ASSERT_TRUE(game.EnterHouse());
    // Late morning, when every age has something to do.
    game.Time().SetUnix(1781827200 + 11 * 3600);
    const i32 c_aAges[] = {120, 400, 900, 1200};
    i32 aSlots[4];
    i32 aStarted[4];
    vyoPoint aFrom[4];
    i32 aMoves[4] = {};
    for (i32 i = 0; i < 4; ++i) {
        aSlots[i] = CVillagerManager::AddVillager(-1, i % 2, c_aAges[i]);
        ASSERT_GE(aSlots[i], 0);
        aStarted[i] = CVillagerManager::GetVillager(aSlots[i]).m_iBehaviorCount;
        aFrom[i] = CVillagerManager::GetVillager(aSlots[i]).FeetPos();
    }
    for (i32 s = 0; s < 60; ++s) {
        game.Time().AdvanceSeconds(1);
        for (i32 f = 0; f < 30; ++f) {
            game.Frame();
            for (i32 i = 0; i < 4; ++i) {
                const vyoPoint at = CVillagerManager::GetVillager(aSlots[i]).FeetPos();
                aMoves[i] += at != aFrom[i];
                aFrom[i] = at;
            }
        }
    }
    ASSERT_EQ(theGameState::Instance()->GetSceneId(), eScene_Main);
    // Until the scripts exist every behaviour walks somewhere and stands a
    // moment: each member walks, arrives and chooses again.
    for (i32 i = 0; i < 4; ++i) {
        EXPECT_GE(CVillagerManager::GetVillager(aSlots[i]).m_iBehaviorCount - aStarted[i], 2) << c_aAges[i];
        EXPECT_GT(aMoves[i], 60) << c_aAges[i] << " walked";
    }
}
