// The game's own screens behind the simulation's interface.
#include "Game/GameScreens.h"
#include "Game/theGameState.h"
#include "Scenes/MainScene.h"
#include "core/vyoDialogHost.h"
#include "core/vyoEventHandler.h"
#include "support/FakeTime.h"
#include "support/TempFolders.h"
#include "toolkit/vyoDialog.h"
#include "toolkit/vyoTextControl.h"

#include <gtest/gtest.h>

namespace {

class HouseScreensTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        theGameState::Destroy();
        m_pState = theGameState::Instance();
        m_pHouse = theMainScene::Create();
    }
    void TearDown() override
    {
        // The boxes are cancelled and leave the stack once they have faded.
        for (i32 i = 0; i < 40 * vyoDialogHost::c_iMaxDialogs && m_pState->GetTopDialog(); ++i) {
            vyoDialog* pTop = m_pState->GetTopDialog();
            pTop->OnKey(eKey_Code, eKeyCode_Cancel, 0);
            pTop->DoUpdate();
        }
        theMainScene::Destroy();
        theGameState::Destroy();
    }

    TempFolders m_folders;
    FakeTime m_time;
    theGameState* m_pState = nullptr;
    theMainScene* m_pHouse = nullptr;
};

// The house scene listens, so the answer reaches its dialog-closed hooks;
// a box the full stack refuses answers null, never a deleted dialog.
TEST_F(HouseScreensTest, BoxesShowOverTheHouseUntilTheStackIsFull)
{
    GameTextBox box;
    box.iStringId = 41;
    box.eType = eBoxType_YesNo;
    for (i32 i = 0; i < vyoDialogHost::c_iMaxDialogs; ++i) {
        vyoDialog* pBox = GameScreens::Game().ShowTextBox(box);
        ASSERT_NE(pBox, nullptr) << i;
        EXPECT_EQ(m_pState->GetTopDialog(), pBox) << i;
        EXPECT_EQ(pBox->GetListener(), m_pHouse) << i;
    }
    box.iStringId = 0;
    box.szText = "One too many";
    EXPECT_EQ(GameScreens::Game().ShowTextBox(box), nullptr);
}

// A string id without a text shows an empty box, not the table's
// placeholder.
TEST_F(HouseScreensTest, AMissingStringShowsAnEmptyBox)
{
    GameTextBox box;
    box.iStringId = 99999;
    vyoDialog* pBox = GameScreens::Game().ShowTextBox(box);
    ASSERT_NE(pBox, nullptr);
    auto* pLabel = dynamic_cast<vyoTextControl*>(pBox->FindControl(-1));
    ASSERT_NE(pLabel, nullptr);
    EXPECT_STREQ(pLabel->GetText(), "");
}

TEST_F(HouseScreensTest, TheHouseTakesTheVillagersRequestsAndTheSceneSwitches)
{
    GameScreens::Game().FlagPendingEvent();
    EXPECT_TRUE(m_pHouse->m_bPendingEventFlag);
    GameScreens::Game().ShowVillagerEmail(4);
    EXPECT_TRUE(m_pHouse->m_bVillagerEmailFlag);
    EXPECT_EQ(m_pHouse->m_iEmailVillager, 4);

    const i32 iBefore = m_pState->GetSceneId();
    GameScreens::Game().OpenScene(eScene_Store);
    EXPECT_EQ(m_pState->GetSceneId(), eScene_Store);
    EXPECT_EQ(m_pState->GetPreviousSceneId(), iBefore);
    EXPECT_EQ(&GameScreens::Get(), &GameScreens::Game()) << "nothing installed: the game's own";
}

} // namespace
