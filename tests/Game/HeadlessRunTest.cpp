// Runs the real program on the offscreen video driver and ends it the way
// a desktop session does.
#include "Game/theGameState.h"
#include "Platform/InstanceLock.h"
#include "support/TempFolders.h"
#include <gtest/gtest.h>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <optional>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <vector>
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

    // Starts the program with this process's environment, one variable
    // replaced (or removed, without a value) when a name is given, and its
    // standard error in a file. With m_bHoldSignals the program starts with
    // the terminating signals held back, as some launchers start theirs.
    pid_t Spawn(std::vector<std::string> args, const std::string& variable = "",
                const std::optional<std::string>& value = std::nullopt, const std::string& exe = KH_GAME_EXE)
    {
        args.insert(args.begin(), exe);
        std::vector<char*> argv;
        for (std::string& a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        std::vector<std::string> env;
        for (char** p = environ; *p; ++p)
            if (variable.empty() || !std::string(*p).starts_with(variable + "="))
                env.push_back(*p);
        if (!variable.empty() && value)
            env.push_back(variable + "=" + *value);
        std::vector<char*> envp;
        for (std::string& e : env)
            envp.push_back(e.data());
        envp.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 2, StderrPath().c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawnattr_t attr;
        posix_spawnattr_init(&attr);
        if (m_bHoldSignals) {
            sigset_t held;
            sigemptyset(&held);
            for (int iSignal : {SIGTERM, SIGHUP, SIGINT})
                sigaddset(&held, iSignal);
            posix_spawnattr_setsigmask(&attr, &held);
            posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGMASK);
        }
        pid_t pid = 0;
        EXPECT_EQ(posix_spawn(&pid, exe.c_str(), &actions, &attr, argv.data(), envp.data()), 0);
        posix_spawnattr_destroy(&attr);
        posix_spawn_file_actions_destroy(&actions);
        return pid;
    }

    std::string StderrPath() const { return m_folders.Home() + "/stderr.txt"; }

    std::string Stderr() const
    {
        std::ifstream f(StderrPath());
        std::stringstream ss;
        ss << f.rdbuf();
        return ss.str();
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
    bool m_bHoldSignals = false;
};

} // namespace

TEST_F(HeadlessRunTest, TerminatingSignalsEndTheRunCleanly)
{
    // SIGHUP: the terminal the game was started from was closed.
    for (int iSignal : {SIGTERM, SIGHUP}) {
        SCOPED_TRACE(strsignal(iSignal));
        m_bReaped = false;
        std::filesystem::remove(m_folders.Documents() + "/clients.jsonl");
        pid_t pid = Spawn({});
        ASSERT_GT(pid, 0);
        // The remote configuration arrives half a second into the run, so by
        // then the timers have run a good number of frames.
        bool bRunning = WaitForJournal(pid, "RemoteResourcesLoaded");
        if (!m_bReaped)
            kill(pid, iSignal);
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
}

TEST_F(HeadlessRunTest, ASignalThatCameBeforeTheHandlersEndsTheRunCleanly)
{
    // Held back by the parent, the signal waits until the program lets it
    // through; without handlers by then it would end the program unsaved,
    // and without letting it through the run would go on to its last frame.
    m_bHoldSignals = true;
    pid_t pid = Spawn({"--frames", "100000"});
    ASSERT_GT(pid, 0);
    kill(pid, SIGTERM);
    EXPECT_EQ(WaitForExit(pid), 0);
    EXPECT_NE(Log().find("Kinhollow 2 terminating"), std::string::npos) << Log();
}

TEST_F(HeadlessRunTest, FramesOptionEndsTheRunAfterThatManyFrames)
{
    pid_t pid = Spawn({"--frames", "5"});
    ASSERT_GT(pid, 0);
    EXPECT_EQ(WaitForExit(pid), 0);
    EXPECT_NE(Log().find("Kinhollow 2 terminating"), std::string::npos) << Log();
}

// The program refuses a command line it does not understand before it
// touches anything, and a run's log opens with what ran and where.
TEST_F(HeadlessRunTest, ABadCommandLineEndsTheStartWithStatusTwoAndARunsLogOpensWithItsHeader)
{
    const struct {
        std::vector<std::string> args;
        const char* szSaid;
    } refused[] = {
        {{"--frames", "abc"}, "bad value for --frames: abc"},
        {{"--frames"}, "missing value for --frames"},
        {{"--fullscreen"}, "unknown option --fullscreen"},
    };
    for (const auto& r : refused) {
        SCOPED_TRACE(r.szSaid);
        m_bReaped = false;
        pid_t pid = Spawn(r.args);
        ASSERT_GT(pid, 0);
        EXPECT_EQ(WaitForExit(pid), 2);
        EXPECT_NE(Stderr().find(r.szSaid), std::string::npos) << Stderr();
        EXPECT_NE(Stderr().find("Usage: "), std::string::npos) << Stderr();
        EXPECT_FALSE(std::filesystem::exists(m_folders.Documents() + "/vyoLog.txt"));
    }
    m_bReaped = false;
    pid_t pid = Spawn({"--version"});
    ASSERT_GT(pid, 0);
    EXPECT_EQ(WaitForExit(pid), 0);

    m_bReaped = false;
    pid = Spawn({"--frames", "5"});
    ASSERT_GT(pid, 0);
    EXPECT_EQ(WaitForExit(pid), 0);
    std::istringstream log(Log());
    std::string line;
    const char* c_header[] = {": Kinhollow 2 ", ": Bundle folder: /", ": Documents folder: /"};
    for (const char* szPart : c_header) {
        ASSERT_TRUE(std::getline(log, line));
        EXPECT_NE(line.find(szPart), std::string::npos) << line;
    }
    EXPECT_NE(Log().find(m_folders.Documents()), std::string::npos) << Log();
}

TEST_F(HeadlessRunTest, AFolderThatDoesNotFitStopsTheStart)
{
    const struct {
        const char* variable;
        size_t uLength;
        const char* message;
        bool bLogged; // a refused documents folder has no log to write
    } cases[] = {
        {"XDG_DATA_HOME", 544, "The documents folder (from XDG_DATA_HOME) would be 555 characters long", false},
        {"KINHOLLOW_BUNDLE", 521, "The bundle folder (from KINHOLLOW_BUNDLE) would be 521 characters long", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.variable);
        m_bReaped = false;
        std::filesystem::remove(m_folders.Documents() + "/vyoLog.txt");
        pid_t pid = Spawn({"--frames", "5"}, c.variable, m_folders.LongPath(c.uLength));
        ASSERT_GT(pid, 0);
        EXPECT_EQ(WaitForExit(pid), 1);
        EXPECT_NE(Stderr().find(c.message), std::string::npos) << Stderr();
        EXPECT_FALSE(std::filesystem::exists(m_folders.LongPathBase())) << "no folder made, cut or whole";
        EXPECT_EQ(Log().find(c.message) != std::string::npos, c.bLogged) << Log();
        EXPECT_EQ(Log().find("Kinhollow 2 starting"), std::string::npos) << Log();
    }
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

TEST_F(HeadlessRunTest, WithoutTheBundlesDataTheGameDoesNotStart)
{
    // A copy of the program without a bundle beside it.
    const std::string lonely = m_folders.Home() + "/lonely";
    std::filesystem::create_directories(lonely);
    std::error_code error;
    std::filesystem::create_hard_link(KH_GAME_EXE, lonely + "/kinhollow2", error);
    if (error)
        std::filesystem::copy_file(KH_GAME_EXE, lonely + "/kinhollow2");
    const std::string empty = m_folders.Home() + "/empty";
    std::filesystem::create_directories(empty);
    const std::string other = std::filesystem::path(KH_GAME_EXE).parent_path().string(); // the program's own folder
    // A bundle whose first page is there but empty, or no index at all.
    const std::string emptyPage = m_folders.Home() + "/empty-page", badPage = m_folders.Home() + "/bad-page";
    for (const std::string& folder : {emptyPage, badPage})
        std::filesystem::create_directories(folder);
    std::ofstream(emptyPage + "/tp0.dat").flush();
    std::ofstream(badPage + "/tp0.dat") << "no index of a page";

    const struct {
        const char* what;
        std::optional<std::string> bundle; // KINHOLLOW_BUNDLE, none: not set
        std::string exe;
        std::string folder; // named in the message
        const char* source;
    } cases[] = {
        {"a missing folder", m_folders.Home() + "/nowhere", KH_GAME_EXE, m_folders.Home() + "/nowhere", "KINHOLLOW_BUNDLE"},
        {"an empty folder", empty, KH_GAME_EXE, empty, "KINHOLLOW_BUNDLE"},
        {"another folder", other, KH_GAME_EXE, other, "KINHOLLOW_BUNDLE"},
        {"no bundle beside the program", std::nullopt, lonely + "/kinhollow2", lonely + "/bundle", "the program's folder"},
        {"an empty first page", emptyPage, KH_GAME_EXE, emptyPage, "KINHOLLOW_BUNDLE: tp0.dat cannot be read"},
        {"a first page that is no index", badPage, KH_GAME_EXE, badPage, "KINHOLLOW_BUNDLE: tp0.dat cannot be read"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        m_bReaped = false;
        std::filesystem::remove(m_folders.Documents() + "/vyoLog.txt");
        pid_t pid = Spawn({"--frames", "5"}, "KINHOLLOW_BUNDLE", c.bundle, c.exe);
        ASSERT_GT(pid, 0);
        EXPECT_EQ(WaitForExit(pid), 1);
        const std::string message = "No game data in the bundle folder " + c.folder + " (from " + c.source;
        const std::string err = Stderr();
        EXPECT_NE(err.find(message), std::string::npos) << err;
        EXPECT_NE(err.find("Set KINHOLLOW_BUNDLE to"), std::string::npos) << err;
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
        EXPECT_NE(Log().find(message), std::string::npos) << Log();
        EXPECT_EQ(Log().find("Kinhollow 2 starting"), std::string::npos) << Log();
    }
}

TEST_F(HeadlessRunTest, ASecondCopyOnTheSameDocumentsFolderStopsAndWritesNothing)
{
    // The lock a running copy holds.
    CInstanceLock running;
    ASSERT_EQ(running.Take(m_folders.Documents().c_str()), eInstanceLock::Taken);
    pid_t pid = Spawn({"--frames", "5"});
    ASSERT_GT(pid, 0);
    EXPECT_EQ(WaitForExit(pid), 1);
    const std::string err = Stderr();
    EXPECT_NE(err.find("Kinhollow 2 is already running with the documents folder " + m_folders.Documents()), std::string::npos)
        << err;
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    std::vector<std::string> written;
    for (const auto& entry : std::filesystem::directory_iterator(m_folders.Documents()))
        if (entry.path().filename() != InstanceLock_c_szFile)
            written.push_back(entry.path().filename().string());
    EXPECT_TRUE(written.empty()) << written.front();

    // Once the first copy has ended, the next one starts.
    running.Release();
    m_bReaped = false;
    pid = Spawn({"--frames", "5"});
    ASSERT_GT(pid, 0);
    EXPECT_EQ(WaitForExit(pid), 0);
    EXPECT_NE(Log().find("Kinhollow 2 starting"), std::string::npos) << Log();
}

TEST_F(HeadlessRunTest, AFileSizeLimitFailsTheSavesButNeverEndsTheGame)
{
    // Writes beyond 200 bytes fail: the log soon, the settings at the first
    // save. Without SIGXFSZ ignored the first such write would kill the run.
    const std::string err = StderrPath();
    const std::string exe = KH_GAME_EXE;
    const pid_t pid = fork();
    if (pid == 0) {
        const int fd = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        dup2(fd, 2);
        rlimit limit{200, 200};
        setrlimit(RLIMIT_FSIZE, &limit);
        char* argv[] = {const_cast<char*>(exe.c_str()), const_cast<char*>("--frames"), const_cast<char*>("5"), nullptr};
        execv(exe.c_str(), argv);
        _exit(127);
    }
    ASSERT_GT(pid, 0);
    EXPECT_EQ(WaitForExit(pid), 0) << (WIFSIGNALED(m_iStatus) ? strsignal(WTERMSIG(m_iStatus)) : "");
    EXPECT_NE(Stderr().find("Could not write save file"), std::string::npos) << Stderr();
}

TEST_F(HeadlessRunTest, ACopyThatWasKilledNeverKeepsTheNextFromStarting)
{
    const pid_t first = Spawn({"--frames", "100000"});
    ASSERT_GT(first, 0);
    ASSERT_TRUE(WaitForJournal(first, "RemoteResourcesLoaded")) << Journal();
    // While the first runs, a second one stops at once.
    const pid_t second = Spawn({"--frames", "5"});
    ASSERT_GT(second, 0);
    int iStatus = 0;
    ASSERT_EQ(waitpid(second, &iStatus, 0), second);
    EXPECT_TRUE(WIFEXITED(iStatus) && WEXITSTATUS(iStatus) == 1);
    // Killed, the first leaves its lock file behind, which blocks nothing.
    kill(first, SIGKILL);
    ASSERT_EQ(waitpid(first, &iStatus, 0), first);
    const pid_t third = Spawn({"--frames", "5"});
    ASSERT_GT(third, 0);
    EXPECT_EQ(WaitForExit(third), 0) << Stderr();
}
