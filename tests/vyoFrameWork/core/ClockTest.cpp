/*
 * Checks the clock, random and log helpers under controlled conditions: FakeTime sets the wall and
 * tick clocks, TempFolders gives the log a folder of its own and ScriptedRandom watches the draws.
 * The log is one shared object, so each log test first calls vyoLog::Destroy to drop an instance
 * left open. Destroy also ends a run: the next Instance starts a new file.
 */
#include "Platform/PlatformPaths.h"
#include "core/vyoFolders.h"
#include "core/vyoLog.h"
#include "core/vyoRandom.h"
#include "core/vyoTime.h"
#include "support/FakeTime.h"
#include "support/ScriptedRandom.h"
#include "support/TempFolders.h"
#include <csignal>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

TEST(ClockTest, CalendarReadsTheLocalAndUtcClock)
{
    // 2026-06-19 22:30 UTC; local time two hours ahead in summer time, so
    // locally it is 00:30 on 20 June.
    FakeTime time(1781827200 + 22 * 3600 + 30 * 60, 5000);
    time.SetLocalZone(2 * 3600, true);
    EXPECT_FLOAT_EQ(GetUtcHourOfDay(), 22.5f);
    EXPECT_FLOAT_EQ(GetLocalHourOfDay(), 0.5f);
    // Standard time takes the summer hour off without wrapping: 0.5 - 1 gives -0.5, not 23.5.
    EXPECT_FLOAT_EQ(GetStandardHourOfDay(), -0.5f);
    // Days of the year count from 0: 19 June is the 170th day of 2026, hence 169. Months count
    // from 1.
    EXPECT_EQ(GetUtcDayOfYear(), 169);
    EXPECT_EQ(GetLocalDayOfYear(), 170);
    EXPECT_EQ(GetLocalYear(), 2026);
    EXPECT_EQ(GetLocalMonth(), 6);
    EXPECT_EQ(GetLocalDayOfMonth(), 20);

    time.SetLocalZone(2 * 3600, false);
    EXPECT_FLOAT_EQ(GetStandardHourOfDay(), 0.5f);

    EXPECT_EQ(GetTickMs(), 5000u);
    time.SetTick(0xFFFFFFF0u);
    // 0xFFFFFFF0 + 0x20 loses the carry out of 32 bits and leaves 0x10.
    EXPECT_EQ(GetTickMsAfter(0x20), 0x10u); // deadlines wrap like the clock
}

TEST(ClockTest, WallClockKeepsSixtyFourBits)
{
    FakeTime time(4102444800); // 2100-01-01
    EXPECT_EQ(GetUnixTime64(), 4102444800);
    // The 32-bit form keeps only the low bits: 4102444800 - 4294967296 = -192522496.
    EXPECT_EQ(GetUnixTime(), (i32)(u32)4102444800u);
}

TEST(RandomTest, ZeroDrawsNothingAndOneIsAlwaysZero)
{
    {
        // The empty list of requests shows that a range of 0 returns early and does not use up a
        // number of the sequence.
        ScriptedRandom none;
        EXPECT_EQ(RandomInt(0), 0);
        EXPECT_TRUE(none.Asked().empty());
    }
    SeedRandom(12345);
    for (int i = 0; i < 100; ++i)
        ASSERT_EQ(RandomInt(1), 0);
    for (int i = 0; i < 100; ++i) {
        int v = RandomInt(7);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 7);
    }
}

TEST(LogTest, LinesStartWithTheLocalTimeAndTruncateOnEachRun)
{
    TempFolders folders;
    FakeTime time(1781827200 + 9 * 3600 + 5 * 60 + 7); // Fri 19 June 2026 09:05:07
    vyoLog::Destroy();
    vyoLog::Instance()->Write("old run %d", 1);
    vyoLog::Destroy();

    vyoLog::Instance()->Write("cannot read %s", "sm.xml");
    vyoLog::Instance()->SetTimestamps(false);
    vyoLog::Instance()->Write("plain");
    vyoLog::Destroy();
    const std::string text = folders.ReadFile("vyoLog.txt");
    EXPECT_EQ(text, "Fri Jun 19 09:05:07 2026: cannot read sm.xml\nplain\n");
    // The time stamp is 24 characters long, so the separator starts at index 24.
    EXPECT_EQ(text.find(": "), 24u);
}

TEST(LogTest, MessagesAreDroppedWhileTheFileCannotBeOpened)
{
    TempFolders folders;
    vyoLog::Destroy();
    // A folder where the file should be: it cannot be opened for writing.
    std::filesystem::create_directory(folders.Documents() + "/vyoLog.txt");
    vyoLog::Instance()->Write("lost");
    std::filesystem::remove(folders.Documents() + "/vyoLog.txt");
    // A failed open is not final: this write tries again, but the earlier message is not replayed.
    vyoLog::Instance()->Write("kept");
    vyoLog::Destroy();
    const std::string text = folders.ReadFile("vyoLog.txt");
    EXPECT_NE(text.find("kept"), std::string::npos);
    EXPECT_EQ(text.find("lost"), std::string::npos);
}

TEST(LogTest, LinesWrittenBeforeAKillAreInTheFile)
{
    TempFolders folders;
    // With the log closed before the fork, the child opens its own instead of sharing the
    // parent's.
    vyoLog::Destroy();
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        // The child dies the hardest way, with the log still open.
        vyoLog::Instance()->SetTimestamps(false);
        for (int i = 1; i <= 3; ++i)
            vyoLog::Instance()->Write("line %d", i);
        std::raise(SIGKILL);
        // Reached only if the signal did not end the child; the parent would then see a normal
        // exit and fail the test.
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "status " << status;
    EXPECT_EQ(folders.ReadFile("vyoLog.txt"), "line 1\nline 2\nline 3\n");
}

TEST(LogTest, EachRunKeepsThePreviousRunsLogAndOpensWithTheProgramsHeader)
{
    TempFolders folders;
    PlatformResetPaths();
    vyoLog::Destroy();
    // Without a program line (as in tests) no header is written.
    vyoLog::Instance()->SetTimestamps(false);
    vyoLog::Instance()->Write("crashed run");
    vyoLog::Destroy();

    vyoLog::SetProgramLine("Kinhollow 2 9.9.9 (commit abc)");
    vyoLog::Instance()->SetTimestamps(false);
    vyoLog::Instance()->Write("second run");
    vyoLog::Destroy();
    // The program line outlives Destroy, so the third run gets its header without setting it
    // again. Timestamps belong to the instance and have to be switched off anew.
    vyoLog::Instance()->SetTimestamps(false);
    vyoLog::Instance()->Write("third run");
    vyoLog::Destroy();
    // Clears the line so that later tests in this process write no header.
    vyoLog::SetProgramLine(nullptr);
    PlatformResetPaths();

    const std::string header = "Kinhollow 2 9.9.9 (commit abc)\nBundle folder: " + std::string(vyoFolders::BundleFolder()) +
                               "\nDocuments folder: " + folders.Documents() + "\n";
    EXPECT_EQ(folders.ReadFile("vyoLog.txt"), header + "third run\n");
    // Only the run before is kept: the one before that is gone.
    EXPECT_EQ(folders.ReadFile("vyoLog.1.txt"), header + "second run\n");
}

} // namespace
