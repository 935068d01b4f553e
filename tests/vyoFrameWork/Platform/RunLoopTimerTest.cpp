/*
 * Drives the run-loop timer and the loop clock with hand-picked times in microseconds, so no test
 * waits for real time. Intervals are given in seconds, so 0.1 means 100000. TakeTick reports a due
 * tick and moves the due time on, while TimeUntilTick only tells how long a loop may sleep. A
 * timer ticks only once Start or StartNow has run.
 */
#include "Platform/RunLoopTimer.h"
#include "support/FakeTime.h"
#include <gtest/gtest.h>

TEST(RunLoopTimer, TicksOncePerIntervalAndDropsMissedTicks)
{
    CRunLoopTimer timer;
    timer.SetInterval(0.1, 0);
    EXPECT_FALSE(timer.TakeTick(200000)); // not started
    timer.Start(0);
    EXPECT_FALSE(timer.TakeTick(99999));
    EXPECT_TRUE(timer.TakeTick(100000));
    EXPECT_FALSE(timer.TakeTick(100000));
    // A busy loop that comes back 1 s late gets one tick, not ten.
    EXPECT_TRUE(timer.TakeTick(1100000));
    EXPECT_FALSE(timer.TakeTick(1150000));
    EXPECT_TRUE(timer.TakeTick(1200000));
    // The tick at 1200000 set the next one for 1300000, so 50000 remain; once stopped, the timer
    // returns the second argument instead.
    EXPECT_EQ(timer.TimeUntilTick(1250000, 1000000), 50000u);
    timer.Stop();
    EXPECT_EQ(timer.TimeUntilTick(1250000, 7), 7u);
}

TEST(RunLoopTimer, StartedNowTheFirstTickIsDueAtOnce)
{
    CRunLoopTimer timer;
    timer.SetInterval(0.1, 0);
    timer.StartNow(500000);
    EXPECT_EQ(timer.TimeUntilTick(500000, 1000000), 0u);
    EXPECT_TRUE(timer.TakeTick(500000));
    EXPECT_FALSE(timer.TakeTick(599999));
    EXPECT_TRUE(timer.TakeTick(600000));
}

TEST(RunLoopTimer, NewIntervalRestartsARunningTimer)
{
    CRunLoopTimer timer;
    timer.SetInterval(1.0 / 30.0, 0);
    timer.Start(0);
    timer.SetInterval(0.2, 10000); // restarts from now
    EXPECT_FALSE(timer.TakeTick(200000));
    EXPECT_TRUE(timer.TakeTick(210000));

    CRunLoopTimer stopped;
    stopped.SetInterval(0.2, 0);
    EXPECT_FALSE(stopped.IsRunning()); // a stopped timer stays stopped
}

TEST(RunLoopTimer, LoopClockRunsOnAcrossTheTickClockWrap)
{
    FakeTime time(1781827200, 0xFFFFFF00u);
    CLoopClock clock;
    u64 uStart = clock.Now();
    time.SetTick(0x00000100u);
    // From 0xFFFFFF00 to 0x100 is 0x200 in 32-bit arithmetic: 512 ms, or 512000 microseconds.
    EXPECT_EQ(clock.Now() - uStart, 512000u);
}
