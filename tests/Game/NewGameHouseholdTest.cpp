// A new game from the title menu has its founder: a grown-up member who is
// selected, drawn in the house and saved with the game.
#include "GameObjectFixture.h"
#include "Game/HouseLink.h"
#include "Utils/SceneManager.h"
#include "Villagers/Villager.h"
#include "Villagers/VillagerManager.h"
#include "core/vyoInputQueue.h"
#include "graphics/vyoGraphics.h"

namespace {

// The slots of the villagers in the last frame's draw list.
std::vector<i32> DrawnVillagers()
{
    std::vector<i32> slots;
    for (i32 i = 0; i < CSceneManager::GetElementCount(); ++i)
        if (CSceneManager::GetElement(i).ownerType == eSceneElement_Villager)
            slots.push_back(CSceneManager::GetElement(i).ownerIndex);
    return slots;
}

i32 PresentMembers()
{
    i32 n = 0;
    for (i32 i = 0; i < VillagerManager_c_iNumMembers; ++i)
        n += CVillagerManager::IsPresent(i, false);
    return n;
}

} // namespace

TEST_F(GameObjectTest, ANewGameAdoptsItsFounderWhoIsDrawnAndSaved)
{
    FinishLoading();
    State()->SwitchScene(eScene_Menu);
    m_pGame->Update();
    vyoInputQueue::Instance()->PushButton(true, 400, 300);
    vyoInputQueue::Instance()->PushButton(false, 400, 300);
    vyoGraphics::Instance()->PumpInput();
    ASSERT_EQ(State()->GetSceneId(), eScene_Main);

    ASSERT_EQ(PresentMembers(), 1);
    const CVillager& founder = CVillagerManager::GetMember(0);
    EXPECT_GE(founder.m_sIdentity.m_iAge, 460);
    EXPECT_LE(founder.m_sIdentity.m_iAge, 540);
    EXPECT_TRUE(founder.m_bSelected);
    EXPECT_EQ(State()->GetSelectedVillager(), 0);
    EXPECT_EQ(founder.m_sStats.m_iHealth, 90);

    m_pGame->Update();
    HouseLink::PutCamera(vyoPoint(founder.m_iX - 300, founder.m_iY - 250));
    {
        FillRecorder recorder;
        m_pGame->Draw();
    }
    EXPECT_EQ(DrawnVillagers(), std::vector<i32>{0});

    // The saved game brings the founder back.
    const i32 iAge = founder.m_sIdentity.m_iAge;
    ShutDownGame();
    CVillagerManager::ResetHousehold();
    theGameState::Instance();
    m_pGame = new theGame();
    m_pGame->Start();
    FinishLoading();
    EXPECT_EQ(PresentMembers(), 1);
    EXPECT_EQ(CVillagerManager::GetMember(0).m_sIdentity.m_iAge, iAge);
}
