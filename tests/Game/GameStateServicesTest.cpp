#include "GameStateFixture.h"
#include "Platform/PlatformNetwork.h"
#include "support/RecordingScreens.h"
#include "support/ScriptedRandom.h"

using ServicesTest = GameStateTest;

TEST_F(ServicesTest, DeathKeepsOnlyDeathsAndPromotionsAreNotDoubled)
{
    m_pState->QueueLifeEventMessage(1, 0, 1);
    m_pState->QueueLifeEventMessage(4, 2, -1);
    m_pState->QueueLifeEventMessage(3, 5, -1);
    m_pState->QueueLifeEventMessage(3, 5, -1);
    // The death cleared the wedding; the promotion follows it once.
    EXPECT_EQ(m_pState->GetLifeEvent(0).type, 4);
    EXPECT_EQ(m_pState->GetLifeEvent(1).type, 3);
    EXPECT_EQ(m_pState->GetLifeEvent(2).type, 0);
    m_pState->QueueLifeEventMessage(4, 7, -1);
    EXPECT_EQ(m_pState->GetLifeEvent(0).type, 4);
    EXPECT_EQ(m_pState->GetLifeEvent(0).villager, -1);
    EXPECT_EQ(m_pState->GetLifeEvent(1).type, 4);
    EXPECT_EQ(m_pState->GetLifeEvent(2).type, 0);
}

TEST_F(ServicesTest, ShowingFromAFullQueueShiftsEveryEntry)
{
    RecordingScreens screens;
    for (i32 i = 0; i < 21; ++i) // the 21st is dropped
        m_pState->QueueLifeEventMessage(2, i, -1);
    EXPECT_EQ(m_pState->ShowNextLifeEventMessage(true), 2);
    EXPECT_EQ(screens.Count(RecordingScreens::eCall::LifeEvent), 0);
    for (i32 i = 0; i < 20; ++i) {
        EXPECT_EQ(m_pState->GetLifeEvent(0).villager, i);
        EXPECT_EQ(m_pState->ShowNextLifeEventMessage(false), 2);
    }
    EXPECT_EQ(m_pState->ShowNextLifeEventMessage(false), 0);
    EXPECT_EQ(screens.Count(RecordingScreens::eCall::LifeEvent), 20);
    EXPECT_EQ(EmailNewsStandin::State().iAdded, 20);
}

// The message goes to the screens; a renovation only becomes family news.
TEST_F(ServicesTest, TheNextLifeEventIsShownByTheScreens)
{
    RecordingScreens screens;
    m_pState->QueueLifeEventMessage(6, 0, -1);
    m_pState->QueueLifeEventMessage(5, 1, -1);
    EXPECT_EQ(m_pState->ShowNextLifeEventMessage(false), 6);
    EXPECT_EQ(screens.Count(RecordingScreens::eCall::LifeEvent), 0);
    EXPECT_EQ(EmailNewsStandin::State().iAdded, 1);
    EXPECT_EQ(m_pState->ShowNextLifeEventMessage(false), 5);
    ASSERT_EQ(screens.calls.size(), 1u);
    EXPECT_EQ(screens.calls[0].kind, RecordingScreens::eCall::LifeEvent);
    EXPECT_EQ(screens.calls[0].id, 5);
}

TEST_F(ServicesTest, PendingEventsKeepTenDistinctKeys)
{
    for (i32 k = 1; k <= 11; ++k)
        m_pState->QueuePendingEvent(k);
    m_pState->QueuePendingEvent(3);
    EXPECT_TRUE(m_pState->IsEventPending(10));
    EXPECT_FALSE(m_pState->IsEventPending(11));
    for (i32 k = 1; k <= 10; ++k)
        EXPECT_EQ(m_pState->PopPendingEvent(), k);
    EXPECT_EQ(m_pState->PopPendingEvent(), 0);
    EXPECT_FALSE(m_pState->HasPendingEvent());
}

TEST_F(ServicesTest, TrashFillsUpAndEmpties)
{
    m_pState->AddTrash(19);
    EXPECT_EQ(m_pState->Flag(eGameFlag_Trash).set, 0);
    m_pState->AddTrash(1);
    EXPECT_EQ(m_pState->Flag(eGameFlag_Trash).set, 1);
    m_pState->AddTrash(5); // full: nothing more
    EXPECT_EQ(m_pState->Flag(eGameFlag_Trash).value, 20);
    m_pState->EmptyTrash();
    EXPECT_EQ(m_pState->Flag(eGameFlag_Trash).value, 0);
}

TEST_F(ServicesTest, RoutineStreakNeedsBothMarksForFiveDays)
{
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

TEST_F(ServicesTest, RelativeEmailIsScheduledAndQueued)
{
    m_time.AdvanceSeconds(1000);
    ScriptedRandom rnd;
    rnd.Push(15, 16);
    m_pState->ScheduleRelativeEmail();
    u32 uDue = m_pState->Wide().nextRelativeEmail;
    EXPECT_EQ(uDue, vyoGameState::GetElapsedSeconds() + 72000 + 15 * 3600);
    m_time.AdvanceSeconds(uDue - vyoGameState::GetElapsedSeconds());
    Household::Put(3, 400, 0).m_bMovedOut = true;
    rnd.Push(0, 1);
    rnd.Push(0, 16);
    m_pState->CheckRelativeEmail();
    EXPECT_TRUE(m_pState->IsEventPending(3));
    EXPECT_GT(m_pState->Wide().nextRelativeEmail, uDue);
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
    EXPECT_EQ(s.nextPromptMinute, 100045);
    EXPECT_FALSE(m_pState->IsCommunityPromptDue());
    PlatformSetNetworkReachableOverride(0);
    s.nextPromptMinute = 0;
    EXPECT_FALSE(m_pState->IsCommunityPromptDue());
    PlatformSetNetworkReachableOverride(-1);
}
