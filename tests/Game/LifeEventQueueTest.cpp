// The life-event messages: what a death or a promotion does to the queue,
// and showing them one at a time.
#include "GameStateFixture.h"
#include "Game/LifeEventQueue.h"
#include "Game/PendingEvents.h"
#include "support/RecordingScreens.h"

using LifeEventQueueTest = GameStateTest;

TEST_F(LifeEventQueueTest, DeathKeepsOnlyDeathsAndPromotionsAreNotDoubled)
{
    CLifeEventQueue::Queue(1, 0, 1);
    CLifeEventQueue::Queue(4, 2, -1);
    CLifeEventQueue::Queue(3, 5, -1);
    CLifeEventQueue::Queue(3, 5, -1);
    // The death cleared the wedding; the promotion follows it once.
    EXPECT_EQ(CLifeEventQueue::Get(0).type, 4);
    EXPECT_EQ(CLifeEventQueue::Get(1).type, 3);
    EXPECT_EQ(CLifeEventQueue::Get(2).type, 0);
    CLifeEventQueue::Queue(4, 7, -1);
    EXPECT_EQ(CLifeEventQueue::Get(0).type, 4);
    EXPECT_EQ(CLifeEventQueue::Get(0).villager, -1);
    EXPECT_EQ(CLifeEventQueue::Get(1).type, 4);
    EXPECT_EQ(CLifeEventQueue::Get(2).type, 0);
}

TEST_F(LifeEventQueueTest, ShowingFromAFullQueueShiftsEveryEntry)
{
    RecordingScreens screens;
    for (i32 i = 0; i < 21; ++i) // the 21st is dropped
        CLifeEventQueue::Queue(2, i, -1);
    EXPECT_EQ(CLifeEventQueue::ShowNext(true), 2);
    EXPECT_EQ(screens.Count(RecordingScreens::eCall::LifeEvent), 0);
    for (i32 i = 0; i < 20; ++i) {
        EXPECT_EQ(CLifeEventQueue::Get(0).villager, i);
        EXPECT_EQ(CLifeEventQueue::ShowNext(false), 2);
    }
    EXPECT_EQ(CLifeEventQueue::ShowNext(false), 0);
    EXPECT_EQ(screens.Count(RecordingScreens::eCall::LifeEvent), 20);
    EXPECT_EQ(EmailNewsStandin::State().iAdded, 20);
}

// The message goes to the screens; a renovation only becomes family news.
TEST_F(LifeEventQueueTest, TheNextLifeEventIsShownByTheScreens)
{
    RecordingScreens screens;
    CLifeEventQueue::Queue(6, 0, -1);
    CLifeEventQueue::Queue(5, 1, -1);
    EXPECT_EQ(CLifeEventQueue::ShowNext(false), 6);
    EXPECT_EQ(screens.Count(RecordingScreens::eCall::LifeEvent), 0);
    EXPECT_EQ(EmailNewsStandin::State().iAdded, 1);
    EXPECT_EQ(CLifeEventQueue::ShowNext(false), 5);
    ASSERT_EQ(screens.calls.size(), 1u);
    EXPECT_EQ(screens.calls[0].kind, RecordingScreens::eCall::LifeEvent);
    EXPECT_EQ(screens.calls[0].id, 5);
}

// Both queues live in memory only: a new game, and a game state made anew
// (a start of the game), begin with nothing waiting; the adoption, the
// family tree and the house scene empty them and the family news at once.
TEST_F(LifeEventQueueTest, NothingWaitsInANewGameOrANewGameState)
{
    const struct {
        const char* szHow;
        void (*Start)(theGameState*& pState);
    } starts[] = {
        {"new game", [](theGameState*& pState) { pState->NewGame(); }},
        {"new game state",
         [](theGameState*& pState) {
             theGameState::Destroy();
             pState = theGameState::Instance();
         }},
        {"cleared",
         [](theGameState*&) {
             EmailNewsStandin::Reset();
             CLifeEventQueue::ClearAllQueues();
             EXPECT_EQ(EmailNewsStandin::State().iResets, 1);
         }},
    };
    for (const auto& start : starts) {
        CLifeEventQueue::Queue(2, 0, -1);
        CPendingEvents::Queue(ePendingEvent_Dating);
        start.Start(m_pState);
        EXPECT_EQ(CLifeEventQueue::ShowNext(true), 0) << start.szHow;
        EXPECT_FALSE(CPendingEvents::HasAny()) << start.szHow;
    }
}
