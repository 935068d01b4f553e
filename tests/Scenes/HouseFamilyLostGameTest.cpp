// The running game in the house when the household is gone: the timed
// block tells the player in a box, Enter confirms it, and a family starts
// anew; Space pauses the game through the same key path.
#include "Game/GameSpeed.h"
#include "Game/theGameState.h"
#include "Villagers/VillagerManager.h"
#include "core/vyoEventHandler.h"
#include "core/vyoEventManager.h"
#include "support/HouseGame.h"
#include <gtest/gtest.h>

TEST(HouseFamilyLostGame, TheLostFamilyBoxIsConfirmedByEnterAndAFamilyStartsAnew)
{
    HouseGame game;
    ASSERT_TRUE(game.EnterHouseByDay());
    theGameState* pState = theGameState::Instance();
    CVillagerManager::ResetHousehold();
    CVillagerManager::ClearSelection();
    ASSERT_EQ(pState->GetDialogCount(), 0);
    game.Time().AdvanceSeconds(3);
    game.Frame();
    ASSERT_EQ(pState->GetDialogCount(), 1) << "the family-lost box";
    // Keys reach the top dialog: Enter confirms.
    const bool bTaken = vyoEventManager::Instance()->DispatchKey(eKey_Code, eKeyCode_Confirm, 0);
    EXPECT_TRUE(bTaken);
    // The box closes over a few frames of running time.
    for (int i = 0; i < 100 && pState->GetDialogCount() > 0; ++i) {
        game.Time().AdvanceTick(34);
        game.Frame();
    }
    EXPECT_EQ(pState->GetDialogCount(), 0);
    EXPECT_EQ(CVillagerManager::FamilySize(), 1);
    EXPECT_GE(pState->GetSelectedVillager(), 0);

    // With no dialog up, Space reaches the house and pauses the game.
    ASSERT_FALSE(CGameSpeed::IsPaused());
    vyoEventManager::Instance()->DispatchKey(eKey_Char, 0, ' ');
    EXPECT_TRUE(CGameSpeed::IsPaused());
    vyoEventManager::Instance()->DispatchKey(eKey_Char, 0, ' ');
    EXPECT_FALSE(CGameSpeed::IsPaused());
}
