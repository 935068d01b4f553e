// Runs the real program on the offscreen video driver and ends it the way
// a desktop session does.
#include "Game/theGameState.h"
#include "support/TempFolders.h"
#include <gtest/gtest.h>
#include <chrono>
#include <csignal>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace {

class HeadlessRunTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }

    pid_t Spawn(std::vector<std::string> args)
    {
        args.insert(args.begin(), KH_GAME_EXE);
        std::vector<char*> argv;
        for (std::string& a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        pid_t pid = 0;
        EXPECT_EQ(posix_spawn(&pid, KH_GAME_EXE, nullptr, nullptr, argv.data(), environ), 0);
        return pid;
    }

    std::string Log() const { return m_folders.ReadFile("vyoLog.txt"); }

    std::string Journal() const { return m_folders.ReadFile("clients.jsonl"); }

    // Waits until the client journal holds the text or the program has
    // ended. The limit only keeps a broken build from hanging
    // the test run.
    bool WaitForJournal(pid_t pid, const std::string& text)
    {
        for (int i = 0; i < 600; ++i) {
            if (Journal().find(text) != std::string::npos)
                return true;
            if (waitpid(pid, &m_iStatus, WNOHANG) == pid) {
                m_bReaped = true;
                return Journal().find(text) != std::string::npos;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return false;
    }

    // Waits for the program's end; kills it when it does not end.
    int WaitForExit(pid_t pid)
    {
        for (int i = 0; !m_bReaped && i < 600; ++i) {
            if (waitpid(pid, &m_iStatus, WNOHANG) == pid)
                m_bReaped = true;
            else
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        if (!m_bReaped) {
            kill(pid, SIGKILL);
            waitpid(pid, &m_iStatus, 0);
            return -1;
        }
        return WIFEXITED(m_iStatus) ? WEXITSTATUS(m_iStatus) : -1;
    }

    TempFolders m_folders;
    int m_iStatus = 0;
    bool m_bReaped = false;
};

} // namespace

TEST_F(HeadlessRunTest, SigtermEndsTheRunCleanly)
{
    pid_t pid = Spawn({});
    ASSERT_GT(pid, 0);
    // The remote configuration arrives half a second into the run, so by
    // then the timers have run a good number of frames.
    bool bRunning = WaitForJournal(pid, "RemoteResourcesLoaded");
    if (!m_bReaped)
        kill(pid, SIGTERM);
    EXPECT_EQ(WaitForExit(pid), 0);
    ASSERT_TRUE(bRunning) << Journal();

    std::string log = Log();
    // The whole run is in one log: it was not started afresh at the end.
    EXPECT_NE(log.find("Kinhollow 2 starting"), std::string::npos) << log;
    EXPECT_NE(log.find("Kinhollow 2 terminating"), std::string::npos) << log;
    EXPECT_NE(log.find("Game shut down after"), std::string::npos) << log;
    EXPECT_EQ(log.find("Game shut down after 0 updates"), std::string::npos) << log;
    EXPECT_NE(Journal().find("\"call\":\"ActivateApp\""), std::string::npos);
}

TEST_F(HeadlessRunTest, FramesOptionEndsTheRunAfterThatManyFrames)
{
    pid_t pid = Spawn({"--frames", "5"});
    ASSERT_GT(pid, 0);
    EXPECT_EQ(WaitForExit(pid), 0);
    EXPECT_NE(Log().find("Kinhollow 2 terminating"), std::string::npos) << Log();
}

TEST_F(HeadlessRunTest, TapOptionTakesTheTitleMenuIntoTheHouse)
{
    // The title menu is up within about a second (30 frames); a touch there
    // enters the house, and the log notes each scene as it comes on screen.
    pid_t pid = Spawn({"--tap", "60", "--frames", "70"});
    ASSERT_GT(pid, 0);
    EXPECT_EQ(WaitForExit(pid), 0);
    const std::string log = Log();
    const size_t first = log.find("First frame drawn at tick ");
    const size_t menu = log.find("Scene " + std::to_string(eScene_Menu) + " shown at tick ");
    const size_t house = log.find("Scene " + std::to_string(eScene_Main) + " shown at tick ");
    ASSERT_NE(first, std::string::npos) << log;
    ASSERT_NE(menu, std::string::npos) << log;
    ASSERT_NE(house, std::string::npos) << log;
    EXPECT_LT(first, menu);
    EXPECT_LT(menu, house);
}
