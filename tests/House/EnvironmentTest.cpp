#include "Game/GameClock.h"
#include "Game/LifeEventQueue.h"
#include "Game/theGameState.h"
#include "House/Environment.h"
#include "Utils/SoundFolder.h"
#include "Utils/SoundIds.h"
#include "Villagers/FloatingAnim.h"
#include "support/FakeTime.h"
#include "support/ScriptedRandom.h"
#include "core/vyoGameState.h"

namespace {

// The house states on the game clock, with the generated bundle's sounds
// mixed by hand.
class EnvironmentTest : public SoundFolderTest {
protected:
    EnvironmentTest() : m_realBundle(KH_BUNDLE_DIR) {}
    void SetUp() override
    {
        SoundFolderTest::SetUp();
        theGameState::Destroy();
        theGameState::Instance();
        CSoundBank::LoadAll();
        SetGameSeconds(0);
        CEnvironment::Reset();
    }
    void TearDown() override
    {
        CEnvironment::Reset();
        theGameState::Destroy();
        SoundFolderTest::TearDown();
    }
    void SetGameSeconds(i64 iSeconds)
    {
        vyoGameState::ShiftStartTime((i32)(m_time.UnixTime() - vyoGameState::GetTimeOrigin()));
        CGameClock::Init(CGameClock::c_iNormalSpeed);
        vyoGameState::ShiftStartTime((i32)(m_time.UnixTime() - iSeconds - vyoGameState::GetTimeOrigin()));
    }
    static i32 LifeEvents()
    {
        i32 n = 0;
        for (i32 i = 0; i < LifeEventQueue_c_iMaxMessages; ++i)
            n += CLifeEventQueue::Get(i).type == 6;
        return n;
    }

    ScopedBundle m_realBundle;
    FakeTime m_time;
};

TEST_F(EnvironmentTest, TheLaundryEndsByItsTimeWithoutASound)
{
    SetGameSeconds(1000);
    CEnvironment::StartState(eHouseState_LaundryRunning);
    EXPECT_TRUE(CEnvironment::IsStateOn(eHouseState_LaundryRunning));
    EXPECT_EQ(CEnvironment::GetExpiry(22), 4600u);
    CSoundBank::ClearPlayRecord();
    SetGameSeconds(4599);
    CEnvironment::ExpireStates();
    EXPECT_TRUE(CEnvironment::IsStateActive(eHouseState_LaundryRunning));
    SetGameSeconds(4600);
    CEnvironment::ExpireStates();
    EXPECT_FALSE(CEnvironment::IsStateOn(eHouseState_LaundryRunning));
    EXPECT_EQ(CSoundBank::GetPlayCount(), 0);
}

TEST_F(EnvironmentTest, TheShowerStartsOnceStopsWithItsStateAndWhenItRunsOut)
{
    for (HouseStateId iState : {eHouseState_ShowerRunning, eHouseState_Shower2Running}) {
        SCOPED_TRACE(iState);
        CSoundBank::ClearPlayRecord();
        CEnvironment::StartState(iState);
        EXPECT_TRUE(CSoundBank::IsPlaying(eSound_Shower));
        CEnvironment::StartState(iState);
        EXPECT_EQ(CSoundBank::GetPlayCount(), 1) << "a running shower is not started again";
        CEnvironment::StopState(iState);
        EXPECT_FALSE(CSoundBank::IsPlaying(eSound_Shower));
        // Run out: a looped sound left playing would never end.
        CEnvironment::StartState(iState);
        SetGameSeconds(CEnvironment::GetExpiry(iState));
        CEnvironment::ExpireStates();
        EXPECT_FALSE(CEnvironment::IsStateOn(iState));
        EXPECT_FALSE(CSoundBank::IsPlaying(eSound_Shower));
        SetGameSeconds(0);
    }
}

TEST_F(EnvironmentTest, FinishedBuildingIsToldForTheExpansionsThatSayIt)
{
    const struct {
        HouseStateId iState;
        bool bStartFirst;
        i32 iMessages;
    } cases[] = {{eHouseState_BuildingLivingroom2, false, 1},
                 {eHouseState_BuildingDeck, true, 1},
                 {eHouseState_BuildingDeck, false, 0},
                 {eHouseState_BuildingBathroom2, true, 0},
                 {eHouseState_BuildingReardeck, true, 1}};
    for (const auto& c : cases) {
        theGameState::Destroy();
        theGameState::Instance();
        if (c.bStartFirst)
            CEnvironment::StartState(c.iState);
        CEnvironment::StopState(c.iState);
        EXPECT_EQ(LifeEvents(), c.iMessages) << c.iState << (c.bStartFirst ? " on" : " off");
    }
}

TEST_F(EnvironmentTest, TheFridgeClosesWhenItsTimeIsUpAndAStoppedStateNeverEndsAgain)
{
    CEnvironment::StartState(eHouseState_FridgeOpen);
    CSoundBank::ClearPlayRecord();
    SetGameSeconds(5);
    CEnvironment::ExpireStates();
    EXPECT_FALSE(CEnvironment::IsStateOn(eHouseState_FridgeOpen));
    EXPECT_EQ(CSoundBank::GetLastPlayed(), eSound_FridgeClose);

    // Closed by hand, the fridge must not close a second time later.
    SetGameSeconds(100);
    CEnvironment::StartState(eHouseState_FridgeOpen);
    CEnvironment::StopState(eHouseState_FridgeOpen);
    CSoundBank::ClearPlayRecord();
    SetGameSeconds(200);
    CEnvironment::ExpireStates();
    EXPECT_EQ(CSoundBank::GetPlayCount(), 0);
    EXPECT_EQ(CEnvironment::GetExpiry(3), 0u);
}

TEST_F(EnvironmentTest, GroceriesFillTheFourSlotsAndLeaveTheLastFirst)
{
    for (i32 v : {11, 13, 15, 17, 19})
        CEnvironment::StartGroceryState(CEnvironment::c_iGroceries, v);
    const i32 full[] = {11, 13, 15, 17};
    for (i32 i = 0; i < 4; ++i)
        EXPECT_EQ(CEnvironment::GetGrocerySlot(i), full[i]);
    for (i32 iLeft = 3; iLeft >= 0; --iLeft) {
        CEnvironment::StopState(CEnvironment::c_iGroceries);
        EXPECT_EQ(CEnvironment::GetGrocerySlot(iLeft), -1) << iLeft;
        if (iLeft > 0) {
            EXPECT_EQ(CEnvironment::GetGrocerySlot(iLeft - 1), full[iLeft - 1]);
        }
    }
    CEnvironment::StopState(CEnvironment::c_iGroceries); // nothing left: nothing happens
}

TEST_F(EnvironmentTest, AFrozenClockDrawsNothingAndAStateOutsideTheTableIsIgnored)
{
    CEnvironment::StartState(eHouseState_ShowerRunning);
    CGameClock::SetSpeed(CGameClock::c_iFreezeRequest);
    {
        ScriptedRandom none; // any draw fails the test
        for (i32 i = 0; i < 100; ++i)
            CEnvironment::Update();
    }
    CGameClock::SetSpeed(CGameClock::c_iNormalSpeed);
    for (i32 iState : {-1, CEnvironment::c_iNumStates, 1000}) {
        CEnvironment::StartState(static_cast<HouseStateId>(iState));
        CEnvironment::StopState(static_cast<HouseStateId>(iState));
        CEnvironment::SetStateValue(iState, 5);
        EXPECT_FALSE(CEnvironment::IsStateOn(static_cast<HouseStateId>(iState)));
        EXPECT_EQ(CEnvironment::GetStateValue(iState), -1);
    }
    CEnvironment::SetStateValue(13, (i64)700 | ((i64)900 << 32));
    EXPECT_EQ(CEnvironment::GetStateValue(13) >> 32, 900);
}

} // namespace

// The flies over the trash come with the saved game's trash: none without
// it, and with n units of it on a draw below 2n of 40.
TEST_F(EnvironmentTest, TrashFliesFollowTheSavedGamesTrash)
{
    const struct {
        i32 iTrash;
        i32 iDraw; // -1: none is drawn
        i32 iFlies;
    } cases[] = {{0, -1, 0}, {1, 1, 1}, {1, 2, 0}, {3, 5, 1}, {3, 6, 0}};
    for (const auto& c : cases) {
        CFloatingAnim::Reset();
        theGameState::Instance()->Flag(eGameFlag_Trash).value = c.iTrash;
        ScriptedRandom random;
        if (c.iDraw >= 0)
            random.Push(c.iDraw, 40);
        if (c.iFlies)
            random.SetFallback(0); // the flies' place near the trash
        CEnvironment::SpawnTrashBees();
        EXPECT_EQ(CFloatingAnim::CountOfKind(23), c.iFlies) << c.iTrash << " " << c.iDraw;
        EXPECT_EQ(random.Remaining(), 0u);
    }
    CFloatingAnim::Reset();
}
