// The soak run: the real game object, headless and in a fresh documents
// folder, runs a full household at the top game speed for a number of game
// days on a clock of its own that steps 1/30 s per update, as fast as the
// machine goes. It saves every game hour and draws once a game minute (into
// the renderer's batcher; no GL context is needed, and without one no
// texture page is ever read). With --gl the child opens a hidden window with
// a GLES context on the offscreen driver first, as the game does, so that
// pages are read, uploaded and drawn and the peak memory counts them and
// the driver's copies. A child process runs
// the game, so that an assertion, which stops the program, is still
// reported here with the figures reached until then:
//   frames      updates and draws run
//   saves       hourly saves made, and how many of them failed
//   assertions  0, or 1 with the assertion's line from the game's log
//   peak memory the child's peak resident set
//   CPU         the child's user and system seconds
// Exit status 0 when every game day was lived without an assertion and
// every save succeeded.
//   kh_soak [--days N] [--hours N] [--bundle DIR] [--gl]
#include "Platform/PlatformWindow.h"
#include "Game/GameClock.h"
#include "Game/theGame.h"
#include "Game/theGameState.h"
#include "Villagers/Villager.h"
#include "Villagers/VillagerManager.h"
#include "core/vyoInputQueue.h"
#include "core/vyoTime.h"
#include "graphics/vyoGraphics.h"
#include "graphics/vyoRenderer.h"
#include "graphics/vyoTexturePages.h"
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

constexpr i32 c_iTopSpeed = 5; // game time runs twice as fast as real time
constexpr u32 c_uGameHour = 3600;
constexpr u32 c_uGameMinute = 60;
constexpr i32 c_iHouseholdSize = VillagerManager_c_iNumMembers;
constexpr i32 c_iTexturePageSlots = 80;
constexpr i32 c_iMaxStartFrames = 2000;

struct Options {
    u32 uGameSeconds = 86400;
    std::string bundle = KH_BUNDLE_DIR;
    bool bGL = false;
};

// What the child reports through the pipe, written whole after every game
// hour, so the parent keeps the last figures if the child stops.
struct Figures {
    u64 uUpdates = 0;
    u64 uDraws = 0;
    u32 uSaves = 0;
    u32 uFailedSaves = 0;
    u32 uGameSeconds = 0;
    u32 uMembers = 0;
    bool bDone = false;
};

// 30 updates a second of a clock that only this run moves.
class SoakClock : public ITimeSource {
public:
    u32 TickMs() override { return 1000u + (u32)(m_uFrames * 1000 / 30); }
    i64 UnixTime() override { return 1781856000 + (i64)(m_uFrames / 30); } // 2026-06-19 08:00 UTC
    bool ToLocal(i64 t, std::tm& out) override { return ToUtc(t, out); }
    bool ToUtc(i64 t, std::tm& out) override
    {
        std::time_t tt = (std::time_t)t;
        return gmtime_r(&tt, &out) != nullptr;
    }
    void Step() { ++m_uFrames; }

private:
    u64 m_uFrames = 0;
};

bool ParseOptions(int argc, char** argv, Options& o)
{
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const bool bHasValue = i + 1 < argc;
        if (a == "--days" && bHasValue)
            o.uGameSeconds = (u32)std::strtoul(argv[++i], nullptr, 10) * 86400u;
        else if (a == "--hours" && bHasValue)
            o.uGameSeconds = (u32)std::strtoul(argv[++i], nullptr, 10) * c_uGameHour;
        else if (a == "--bundle" && bHasValue)
            o.bundle = argv[++i];
        else if (a == "--gl")
            o.bGL = true;
        else {
            std::fprintf(stderr, "usage: kh_soak [--days N] [--hours N] [--bundle DIR] [--gl]\n");
            return false;
        }
    }
    return o.uGameSeconds > 0;
}

class SoakGame {
public:
    SoakGame(SoakClock& clock, CPlatformWindow* pWindow) : m_clock(clock), m_pWindow(pWindow) {}
    ~SoakGame()
    {
        if (m_pGame) {
            m_pGame->Shutdown();
            delete m_pGame;
        }
        theGameState::Destroy();
        vyoTexturePages::Shutdown();
        vyoRenderer::Shutdown();
    }

    // As the shell starts the game.
    bool Start()
    {
        theGameState* pState = theGameState::Instance();
        vyoTexturePages::Init(c_iTexturePageSlots);
        vyoRenderer::Init(pState->GetScreenWidth(), pState->GetScreenHeight());
        m_pGame = new theGame();
        return m_pGame->Start();
    }
    void Update()
    {
        m_clock.Step();
        m_pGame->Update();
        if (vyoGraphics* pGraphics = vyoGraphics::Instance())
            pGraphics->PumpInput();
        ++m_figures.uUpdates;
    }
    void Draw()
    {
        theGameState* pState = theGameState::Instance();
        vyoRenderer::BeginFrame(0, pState->GetScreenWidth(), pState->GetScreenHeight());
        m_pGame->Draw();
        vyoRenderer::EndFrame();
        if (m_pWindow)
            m_pWindow->Present();
        ++m_figures.uDraws;
    }
    bool UpdatesUntil(i32 iScene)
    {
        for (i32 i = 0; i < c_iMaxStartFrames; ++i) {
            Update();
            Draw();
            if (theGameState::Instance()->GetSceneId() == iScene)
                return true;
        }
        return false;
    }
    // The title menu's new game gives the founder; the rest of the
    // household moves in beside it, of every age.
    bool EnterHouseWithHousehold()
    {
        if (!UpdatesUntil(eScene_Menu))
            return false;
        for (i32 i = 0; i < 30; ++i)
            Update(); // the menu takes touches once it has settled
        theGameState* pState = theGameState::Instance();
        vyoInputQueue::Instance()->PushButton(true, pState->GetScreenWidth() / 2, pState->GetScreenHeight() / 2);
        vyoInputQueue::Instance()->PushButton(false, pState->GetScreenWidth() / 2, pState->GetScreenHeight() / 2);
        if (!UpdatesUntil(eScene_Main))
            return false;
        for (i32 i = 0; i < c_iHouseholdSize; ++i) {
            if (CVillagerManager::IsPresent(i, false))
                continue;
            const i32 iAge = 40 + (i * 53) % 1300;
            CVillagerManager::GetVillager(i).Create(-1, -1, iAge, nullptr, nullptr, 0, 0, 0, vyoPoint(0, 0));
        }
        CGameClock::SetSpeed(c_iTopSpeed);
        return true;
    }

    void Run(u32 uGameSeconds, int iPipe)
    {
        const u32 uStart = CGameClock::Now();
        u32 uNextSave = uStart + c_uGameHour, uNextDraw = uStart;
        for (;;) {
            Update();
            const u32 uNow = CGameClock::Now();
            if (uNow >= uNextDraw) {
                Draw();
                uNextDraw = uNow + c_uGameMinute;
            }
            if (uNow >= uNextSave) {
                ++m_figures.uSaves;
                m_figures.uFailedSaves += theGameState::Instance()->SaveAll() ? 0 : 1;
                uNextSave += c_uGameHour;
                Report(uNow - uStart, iPipe);
            }
            if (uNow - uStart >= uGameSeconds)
                break;
        }
        m_figures.bDone = true;
        Report(CGameClock::Now() - uStart, iPipe);
    }

    void Report(u32 uGameSeconds, int iPipe)
    {
        m_figures.uGameSeconds = uGameSeconds;
        m_figures.uMembers = 0;
        for (i32 i = 0; i < c_iHouseholdSize; ++i)
            m_figures.uMembers += CVillagerManager::IsPresent(i, false) ? 1 : 0;
        const ssize_t n = write(iPipe, &m_figures, sizeof m_figures);
        (void)n;
    }

private:
    SoakClock& m_clock;
    CPlatformWindow* m_pWindow = nullptr;
    theGame* m_pGame = nullptr;
    Figures m_figures;
};

int RunChild(const Options& o, const fs::path& documents, int iPipe)
{
    setenv("XDG_DATA_HOME", documents.c_str(), 1);
    setenv("HOME", documents.c_str(), 1);
    setenv("KINHOLLOW_BUNDLE", o.bundle.c_str(), 1);
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    SoakClock clock;
    SetTimeSource(&clock);
    int iStatus = 0;
    // The window outlives the game, whose shutdown frees the textures.
    CPlatformWindow window;
    if (o.bGL && !window.Create("kh_soak", 800, 600, true)) {
        std::fprintf(stderr, "kh_soak: no GLES context on the offscreen driver\n");
        SetTimeSource(nullptr);
        return 2;
    }
    {
        SoakGame game(clock, o.bGL ? &window : nullptr);
        if (!game.Start() || !game.EnterHouseWithHousehold()) {
            std::fprintf(stderr, "kh_soak: the game did not reach the house\n");
            iStatus = 2;
        } else {
            game.Run(o.uGameSeconds, iPipe);
        }
    }
    window.Destroy();
    SetTimeSource(nullptr);
    return iStatus;
}

std::string AssertionLine(const fs::path& documents)
{
    std::ifstream in(documents / "kinhollow2" / "vyoLog.txt");
    std::string line, found;
    while (std::getline(in, line))
        if (line.find("Assertion failed") != std::string::npos)
            found = line;
    return found;
}

} // namespace

int main(int argc, char** argv)
{
    Options o;
    if (!ParseOptions(argc, argv, o))
        return 2;
    char tmpl[] = "/tmp/kh_soak_XXXXXX";
    if (!mkdtemp(tmpl)) {
        std::perror("kh_soak: mkdtemp");
        return 2;
    }
    const fs::path documents = tmpl;
    int aPipe[2];
    if (pipe(aPipe) != 0) {
        std::perror("kh_soak: pipe");
        return 2;
    }
    const pid_t pid = fork();
    if (pid < 0) {
        std::perror("kh_soak: fork");
        return 2;
    }
    if (pid == 0) {
        close(aPipe[0]);
        // The game's console lines (one per save) would bury the report;
        // an assertion's message goes to standard error and stays.
        if (!std::freopen("/dev/null", "w", stdout))
            std::_Exit(2);
        const int iStatus = RunChild(o, documents, aPipe[1]);
        close(aPipe[1]);
        std::_Exit(iStatus);
    }
    close(aPipe[1]);
    Figures last, f;
    while (read(aPipe[0], &f, sizeof f) == (ssize_t)sizeof f)
        last = f;
    close(aPipe[0]);
    int iWait = 0;
    rusage usage{};
    wait4(pid, &iWait, 0, &usage);

    const bool bExited = WIFEXITED(iWait) && WEXITSTATUS(iWait) == 0;
    const std::string assertion = AssertionLine(documents);
    const int iAssertions = assertion.empty() ? 0 : 1;
    const double dCpu = (double)usage.ru_utime.tv_sec + usage.ru_utime.tv_usec / 1e6 + (double)usage.ru_stime.tv_sec +
                        usage.ru_stime.tv_usec / 1e6;
    std::printf("game time   %.2f of %.2f game days (%u game seconds), %u members at the end\n",
                last.uGameSeconds / 86400.0, o.uGameSeconds / 86400.0, last.uGameSeconds, last.uMembers);
    std::printf("frames      %llu updates, %llu draws\n", (unsigned long long)last.uUpdates,
                (unsigned long long)last.uDraws);
    std::printf("saves       %u hourly, %u failed\n", last.uSaves, last.uFailedSaves);
    std::printf("assertions  %d%s%s\n", iAssertions, iAssertions ? ": " : "", assertion.c_str());
    std::printf("peak memory %.1f MiB (%s)\n", usage.ru_maxrss / 1024.0,
                o.bGL ? "with an offscreen GL context" : "without GL: no texture page read");
    std::printf("CPU         %.1f s\n", dCpu);
    if (!bExited && iAssertions == 0)
        std::printf("the run ended %s\n", WIFSIGNALED(iWait) ? strsignal(WTERMSIG(iWait)) : "with a failure");
    std::error_code ec;
    fs::remove_all(documents, ec);
    const bool bPassed = bExited && last.bDone && iAssertions == 0 && last.uFailedSaves == 0;
    std::printf("%s\n", bPassed ? "PASSED" : "FAILED");
    return bPassed ? 0 : 1;
}
