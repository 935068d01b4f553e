// A forced day is set against the game clock, which a new game and a load
// start again: it must not outlive the game it was bought in.
#include "GameStateFixture.h"
#include "House/Daylight.h"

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
