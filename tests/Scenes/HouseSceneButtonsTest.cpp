// The house's buttons, shortcuts and box answers: what each key and button
// does, the pause through the game-speed service, the portrait button's
// choices, the worker dismissal, and buttons to scenes not built yet.
#include "Game/GameSpeed.h"
#include "House/Environment.h"
#include "House/HouseStateIds.h"
#include "Inventory/FurnitureManager.h"
#include "Scenes/HouseSceneButtons.h"
#include "Scenes/HouseSceneKeys.h"
#include "Scenes/HouseSceneParts.h"
#include "Utils/StatusLine.h"
#include "Utils/StringIds.h"
#include "Villagers/VillagerFixture.h"
#include "core/vyoEventHandler.h"
#include "support/RecordingScreens.h"
#include "support/ScriptedRandom.h"
#include <cstring>

namespace {

class HouseSceneButtonsTest : public VillagerTest {
protected:
    void TearDown() override
    {
        HouseSceneKeys::SetDebugKeys(false);
        CFurnitureManager::CloseInventoryBar();
        VillagerTest::TearDown();
    }
    static bool Char(i32 c) { return HouseSceneParts::KeyAll(eKey_Char, 0, c); }
    static bool Code(i32 iCode) { return HouseSceneParts::KeyAll(eKey_Code, iCode, 0); }
    const RecordingScreens::Call* LastBox() const { return m_screens.Last(RecordingScreens::eCall::TextBox); }
    RecordingScreens m_screens;
};

// Space pauses a running game and resumes a paused one at the speed it
// had, through the service's pair: a bare pause mark (999) resumes at the
// normal speed, and so does a stored value whose speed is no running one.
TEST_F(HouseSceneButtonsTest, SpacePausesAndResumesThroughTheGameSpeedService)
{
    const struct {
        i32 iStored, iAfterSpace, iAfterSecond;
    } cases[] = {{10, 1009, 10}, {999, 10, 1009}, {2007, 10, 1009}, {30, 1029, 30}};
    for (const auto& c : cases) {
        m_pState->Wide().gameSpeed = c.iStored;
        CStatusLine::ShowText("GAME PAUSED");
        EXPECT_FALSE(Char(' '));
        EXPECT_EQ(CGameSpeed::GetStoredSpeed(), c.iAfterSpace) << c.iStored;
        Char(' ');
        EXPECT_EQ(CGameSpeed::GetStoredSpeed(), c.iAfterSecond) << c.iStored;
        // The resume cleared the status line.
        if (!CGameSpeed::IsPaused()) {
            EXPECT_STREQ(CStatusLine::GetText(), "") << c.iStored;
        }
    }
    m_pState->Wide().gameSpeed = 10;
}

TEST_F(HouseSceneButtonsTest, KeysAnswerWhetherTheyWereTaken)
{
    const struct {
        i32 c;
        bool bTaken;
    } cases[] = {{'M', true}, {'m', true}, {'P', true}, {'w', true}, {'1', false}, {'9', false},
                 {'K', false}, {'k', false}, {'R', false}, {'r', false}, {'x', false}, {'Q', false}};
    for (const auto& c : cases)
        EXPECT_EQ(Char(c.c), c.bTaken) << (char)c.c;
    // Buttons by letter, either case: taken.
    for (i32 c : {'c', 'C', 'f', 'T'})
        EXPECT_TRUE(Char(c)) << (char)c;
}

// C, F and T lead to scenes that are not built yet: a one-button box names
// each instead of a switch to nothing.
TEST_F(HouseSceneButtonsTest, AButtonToASceneNotBuiltShowsABoxNamingIt)
{
    const struct {
        i32 c;
        const char* szText;
    } cases[] = {{'c', "The collection is not here yet."},
                 {'F', "The family tree is not here yet."},
                 {'t', "The goals is not here yet."}};
    for (const auto& c : cases) {
        const i32 iScene = m_pState->GetSceneId();
        Char(c.c);
        ASSERT_NE(LastBox(), nullptr);
        EXPECT_EQ(LastBox()->text, c.szText);
        EXPECT_EQ(LastBox()->type, eBoxType_Ok);
        EXPECT_EQ(m_pState->GetSceneId(), iScene);
        EXPECT_TRUE(HouseSceneParts::DialogClosedAll(LastBox()->pDialog, 0));
    }
}

TEST_F(HouseSceneButtonsTest, TheDebugKeysActOnlyWithTheSetting)
{
    ScriptedRandom random;
    random.SetFallback(0);
    EXPECT_FALSE(Code(1022));
    EXPECT_EQ(CVillagerManager::FamilySize(), 0);
    EXPECT_FALSE(Code(1024));
    EXPECT_FALSE(CEnvironment::IsStateOn(eHouseState_OvenFire));
    HouseSceneKeys::SetDebugKeys(true);
    EXPECT_TRUE(Code(1022));
    EXPECT_EQ(CVillagerManager::FamilySize(), 1);
    EXPECT_TRUE(Code(1024));
    EXPECT_TRUE(CEnvironment::IsStateOn(eHouseState_OvenFire));
    CEnvironment::Reset();
}

TEST_F(HouseSceneButtonsTest, DecorTogglesTheEditMode)
{
    EXPECT_FALSE(CFurnitureManager::IsEditMode());
    EXPECT_TRUE(HouseSceneParts::NotifyAll(eNotify_ControlClicked, eMainButton_Decorate));
    EXPECT_TRUE(CFurnitureManager::IsEditMode());
    // The second press slides the bar out; the mode ends when it is gone.
    HouseSceneButtons::Press(eMainButton_Decorate);
    for (i32 i = 0; i < 200 && CFurnitureManager::IsEditMode(); ++i)
        CFurnitureManager::UpdateInventoryBar();
    EXPECT_FALSE(CFurnitureManager::IsEditMode());
    EXPECT_FALSE(HouseSceneParts::NotifyAll(eNotify_ControlClicked, 5));
}

// The portrait with nobody selected selects the last selected member
// again, else somebody; a selected living member would open its page,
// which is not built yet.
TEST_F(HouseSceneButtonsTest, ThePortraitSelectsTheLastSelectedAgainBeforeOpeningAPage)
{
    ScriptedRandom random;
    Household::Put(2, 400, 0);
    Household::Put(4, 400, 1);
    m_pState->SetLastSelectedVillager(4);
    HouseSceneButtons::OnDetailsButton();
    EXPECT_EQ(m_pState->GetSelectedVillager(), 4);
    EXPECT_EQ(m_screens.Count(RecordingScreens::eCall::TextBox), 0);
    HouseSceneButtons::OnDetailsButton();
    ASSERT_NE(LastBox(), nullptr);
    EXPECT_EQ(LastBox()->text, "The villager's page is not here yet.");
    // The last selected one has died: somebody living is drawn.
    CVillagerManager::ClearSelection();
    CVillagerManager::GetMember(4).m_sStats.m_iHealth = 0;
    CVillagerManager::GetMember(4).m_bInUse = false;
    random.Push(0, 1);
    HouseSceneButtons::OnDetailsButton();
    EXPECT_EQ(m_pState->GetSelectedVillager(), 2);
    EXPECT_EQ(m_pState->GetLastSelectedVillager(), 2);
}

// The maid selected: the portrait asks whether to fire her; Yes sends her
// home and returns the service; a box closed any other way (No, a scene
// change) changes nothing.
TEST_F(HouseSceneButtonsTest, FiringTheMaidTakesAYes)
{
    CVillager& maid = Household::Put(35, 400, 1);
    for (i32 iAnswer : {-1, 0}) {
        m_pState->SetSelectedVillager(35);
        m_pState->Wide().maidVisit = 1234;
        HouseSceneButtons::OnDetailsButton();
        ASSERT_NE(LastBox(), nullptr);
        EXPECT_EQ(LastBox()->text, "Do you want to fire the Maid?");
        EXPECT_EQ(LastBox()->type, eBoxType_YesNo);
        EXPECT_TRUE(HouseSceneParts::DialogClosedAll(LastBox()->pDialog, iAnswer));
        EXPECT_EQ(maid.m_bInUse, iAnswer != 0);
        EXPECT_EQ(m_pState->Wide().maidVisit, iAnswer == 0 ? 0u : 1234u);
        EXPECT_EQ(m_pState->GetSelectedVillager(), iAnswer == 0 ? -1 : 35);
    }
}

} // namespace
