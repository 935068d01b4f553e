#include "AnalyticsFixture.h"

namespace {

using PlayClockTest = AnalyticsTest;

TEST_F(PlayClockTest, StepsCountOnlyFromOneSecondToFifteenMinutes)
{
    struct Step { i64 iAdvance; u32 uPlayAdded; } steps[] = {
        {0, 0},     // the first update of the run only sets the mark
        {600, 600}, // a stretch of play
        {0, 0},     // two updates in the same second
        {1, 1},
        {900, 900}, // the longest step that counts
        {901, 0},   // longer: the game was away
        {-5000, 0}, // the clock set back
        {600, 600}, // the marks restart from the set-back time
    };
    u32 uPlay = CPlayClock::Update();
    for (const Step& s : steps) {
        SCOPED_TRACE(s.iAdvance);
        u32 uWallBefore = Settings().wallClockTotal;
        m_time.AdvanceSeconds(s.iAdvance);
        u32 uNow = CPlayClock::Update();
        EXPECT_EQ(uNow - uPlay, s.uPlayAdded);
        // Closed or away time still counts on the wall clock, backwards never.
        EXPECT_EQ(Settings().wallClockTotal - uWallBefore, s.iAdvance > 0 ? (u32)s.iAdvance : 0u);
        uPlay = uNow;
    }
}

TEST_F(PlayClockTest, TheFirstUpdateOfARunAddsNothingButTheClosedTimeIsOnTheWallClock)
{
    // The game was closed a minute ago, and two days ago.
    for (i64 iClosed : {60, 2 * 86400}) {
        SCOPED_TRACE(iClosed);
        CPlayClock::Reset();
        Settings().playTimeTotal = 400;
        Settings().wallClockTotal = 500;
        Settings().lastWallClockMark = m_time.UnixTime() - iClosed;
        EXPECT_EQ(CPlayClock::Update(), 400u);
        EXPECT_EQ(Settings().wallClockTotal, 500u + (u32)iClosed);
    }
}

TEST_F(PlayClockTest, TheWallClockTotalNeverFallsBelowThePlayTime)
{
    Settings().playTimeTotal = 1000;
    Settings().wallClockTotal = 10;
    EXPECT_EQ(CPlayClock::WallClockTotal(), 1000u);
}

} // namespace
