/*
 * Tests the trash, routine and community-prompt services by calling them directly on the game
 * state. Results are read back from the flags, the game-wide record or the settings. Time passes
 * only when a test advances the fixture's fake clock.
 */
#include "GameStateFixture.h"
#include "Platform/PlatformNetwork.h"
#include "support/ScriptedRandom.h"

using ServicesTest = GameStateTest;

TEST_F(ServicesTest, TrashFillsUpAndEmpties)
{
    m_pState->AddTrash(19);
    EXPECT_EQ(m_pState->Flag(eGameFlag_Trash).set, 0);
    m_pState->AddTrash(1);
    // 19 + 1 reaches the limit of 20, and that last unit also sets the flag.
    EXPECT_EQ(m_pState->Flag(eGameFlag_Trash).set, 1);
    m_pState->AddTrash(5); // full: nothing more
    EXPECT_EQ(m_pState->Flag(eGameFlag_Trash).value, 20);
    m_pState->EmptyTrash();
    EXPECT_EQ(m_pState->Flag(eGameFlag_Trash).value, 0);
}

TEST_F(ServicesTest, RoutineStreakNeedsBothMarksForFiveDays)
{
    // Six passes put the last check 5 * 86400 seconds after the first.
    for (i32 day = 0; day < 6; ++day) {
        m_pState->StampRoutineFirst();
        m_pState->StampRoutineSecond();
        m_pState->CheckRoutineStreak();
        m_time.AdvanceSeconds(86400);
    }
    EXPECT_EQ(m_pState->Wide().routineStreakReached, 1);
    // 25 hours after the marks were stamped the check clears them.
    m_time.AdvanceSeconds(3600);
    m_pState->CheckRoutineStreak();
    EXPECT_EQ(m_pState->Flag(eGameFlag_RoutineMarkA).set, 0);
    EXPECT_EQ(m_pState->Wide().routineStreakStart, vyoGameState::GetElapsedSeconds());
}

TEST_F(ServicesTest, CommunityPromptAfterFortyFiveMinutes)
{
    PlatformSetNetworkReachableOverride(1);
    SettingsRecord& s = m_pState->Settings();
    s.nextPromptMinute = 0;
    s.minutesPlayed = 44;
    EXPECT_FALSE(m_pState->IsCommunityPromptDue());
    s.minutesPlayed = 45;
    EXPECT_TRUE(m_pState->IsCommunityPromptDue());
    // The true answer itself moved the next prompt to minute 45 + 100000, so the same question is
    // refused below.
    EXPECT_EQ(s.nextPromptMinute, 100045);
    EXPECT_FALSE(m_pState->IsCommunityPromptDue());
    PlatformSetNetworkReachableOverride(0);
    // At 45 minutes played this would be due again, so only the network can refuse it.
    s.nextPromptMinute = 0;
    EXPECT_FALSE(m_pState->IsCommunityPromptDue());
    PlatformSetNetworkReachableOverride(-1);
}
