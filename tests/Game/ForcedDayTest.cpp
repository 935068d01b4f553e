// A forced day is set against the game clock, which a new game and a load
// start again: it must not outlive the game it was bought in.
#include "GameStateFixture.h"
#include "House/Daylight.h"
#include "House/Environment.h"

TEST_F(GameStateTest, ANewGameOrALoadEndsAForcedDay)
{
    StartGameInProgress();
    ASSERT_TRUE(m_pState->SaveAll());
    for (bool bLoad : {false, true}) {
        SCOPED_TRACE(bLoad ? "load" : "new game");
        CDaylight::ForceDay(5 * 3600);
        ASSERT_TRUE(CDaylight::IsDay());
        if (bLoad)
            ASSERT_TRUE(m_pState->Load(1));
        else
            m_pState->NewGame();
        EXPECT_EQ(CDaylight::GetForcedDayEnd(), 0u);
        EXPECT_FALSE(CDaylight::IsDay()) << "midnight on the device";
    }
}

// The house states are not saved: a new game and a load start them all off.
TEST_F(GameStateTest, ANewGameOrALoadStartsTheHouseStatesOff)
{
    StartGameInProgress();
    ASSERT_TRUE(m_pState->SaveAll());
    for (bool bLoad : {false, true}) {
        SCOPED_TRACE(bLoad ? "load" : "new game");
        CEnvironment::StartState(eHouseState_LaundryRunning);
        CEnvironment::StartGroceryState(CEnvironment::c_iGroceries, 9);
        if (bLoad)
            ASSERT_TRUE(m_pState->Load(1));
        else
            m_pState->NewGame();
        EXPECT_FALSE(CEnvironment::IsStateOn(eHouseState_LaundryRunning));
        EXPECT_FALSE(CEnvironment::IsStateOn(CEnvironment::c_iGroceries));
        EXPECT_EQ(CEnvironment::GetGrocerySlot(0), -1);
        EXPECT_EQ(CEnvironment::GetStateValue(22), -1);
    }
}
