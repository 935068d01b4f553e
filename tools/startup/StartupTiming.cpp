// Starts the game headless (offscreen video, dummy audio, fresh documents
// folder each time), reads the moments it reaches from its log, taps the
// title menu to enter the house, and reports per run and as min / median /
// max:
//   first frame   exec -> the first frame presented
//   title menu    exec -> the first frame of the title menu
//   house         exec -> the first frame of the house
//   peak RSS      VmHWM of the process after some seconds in the house
// The game writes each moment with its tick (the monotonic clock in ms), so
// the figures do not depend on how often this tool looks at the log.
#include "Game/theGameState.h"
#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <optional>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace fs = std::filesystem;

namespace {

struct Options {
    int runs = 10;
    int tapFrame = 75;      // well after the title menu is up
    double houseSeconds = 2.0;
    std::string exe = KH_GAME_EXE;
};

struct RunResult {
    bool ok = false;
    std::string failure;
    double firstFrameMs = 0, menuMs = 0, houseMs = 0;
    double peakMiB = 0;
};

// The clock the game's tick reads.
uint32_t TickNow()
{
    return (uint32_t)std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

std::string ReadText(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The tick written after the marker, if the log has it.
std::optional<uint32_t> TickAfter(const std::string& log, const std::string& marker)
{
    const size_t at = log.find(marker);
    if (at == std::string::npos)
        return std::nullopt;
    const char* p = log.c_str() + at + marker.size();
    char* end = nullptr;
    const unsigned long v = std::strtoul(p, &end, 10);
    if (end == p || *end != '\n')
        return std::nullopt; // the line is not complete yet
    return (uint32_t)v;
}

std::string SceneMarker(int scene) { return "Scene " + std::to_string(scene) + " shown at tick "; }

// A field of /proc/<pid>/status in kB, -1 when missing.
long StatusKb(pid_t pid, const char* field)
{
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    const size_t n = std::strlen(field);
    while (std::getline(in, line))
        if (line.compare(0, n, field) == 0 && line.size() > n && line[n] == ':')
            return std::strtol(line.c_str() + n + 1, nullptr, 10);
    return -1;
}

std::vector<std::string> Environment(const fs::path& root)
{
    static const char* const replaced[] = {"SDL_VIDEODRIVER=", "SDL_AUDIODRIVER=", "XDG_DATA_HOME=", "HOME="};
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        bool bReplaced = false;
        for (const char* r : replaced)
            bReplaced = bReplaced || std::strncmp(*e, r, std::strlen(r)) == 0;
        if (!bReplaced)
            env.push_back(*e);
    }
    env.push_back("SDL_VIDEODRIVER=offscreen");
    env.push_back("SDL_AUDIODRIVER=dummy");
    env.push_back("XDG_DATA_HOME=" + root.string());
    env.push_back("HOME=" + (root / "home").string());
    return env;
}

std::vector<char*> Pointers(std::vector<std::string>& strings)
{
    std::vector<char*> out;
    for (std::string& s : strings)
        out.push_back(s.data());
    out.push_back(nullptr);
    return out;
}

void EndChild(pid_t pid, RunResult& r)
{
    kill(pid, SIGTERM);
    int status = 0;
    for (int i = 0; i < 1000; ++i) {
        if (waitpid(pid, &status, WNOHANG) == pid) {
            if (r.ok && !(WIFEXITED(status) && WEXITSTATUS(status) == 0)) {
                r.ok = false;
                r.failure = "the game did not end cleanly";
            }
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    kill(pid, SIGKILL);
    waitpid(pid, &status, 0);
    r.ok = false;
    r.failure = "the game did not end after SIGTERM";
}

RunResult RunOnce(const Options& o)
{
    RunResult r;
    std::string tmpl = (fs::temp_directory_path() / "kh-startup-XXXXXX").string();
    if (!mkdtemp(tmpl.data())) {
        r.failure = "no temporary folder";
        return r;
    }
    const fs::path root = tmpl;
    fs::create_directories(root / "home");
    const fs::path logPath = root / "kinhollow2" / "vyoLog.txt";

    std::vector<std::string> args = {o.exe, "--tap", std::to_string(o.tapFrame)};
    std::vector<std::string> env = Environment(root);
    std::vector<char*> argv = Pointers(args), envp = Pointers(env);
    // The game's console lines would only clutter the report.
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    const uint32_t t0 = TickNow();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, o.exe.c_str(), &quiet, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&quiet);
    if (spawned != 0) {
        r.failure = "cannot start " + o.exe;
        fs::remove_all(root);
        return r;
    }
    std::optional<uint32_t> first, menu, house;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!house && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        const std::string log = ReadText(logPath);
        first = TickAfter(log, "First frame drawn at tick ");
        menu = TickAfter(log, SceneMarker(eScene_Menu));
        house = TickAfter(log, SceneMarker(eScene_Main));
        int status = 0;
        if (!house && waitpid(pid, &status, WNOHANG) == pid) {
            r.failure = "the game ended before the house was shown";
            fs::remove_all(root);
            return r;
        }
    }
    if (first && menu && house) {
        // The house loads its pages as it draws them; give it time to draw.
        std::this_thread::sleep_for(std::chrono::duration<double>(o.houseSeconds));
        r.ok = true;
        r.firstFrameMs = (uint32_t)(*first - t0);
        r.menuMs = (uint32_t)(*menu - t0);
        r.houseMs = (uint32_t)(*house - t0);
        r.peakMiB = StatusKb(pid, "VmHWM") / 1024.0;
    } else {
        r.failure = !first ? "no first frame" : !menu ? "no title menu (is --tap-frame too early?)" : "no house";
    }
    EndChild(pid, r);
    fs::remove_all(root);
    return r;
}

void Summary(const char* name, std::vector<double> v, const char* unit)
{
    if (v.empty())
        return;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    const double median = n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
    std::printf("%-12s min %8.1f  median %8.1f  max %8.1f %s\n", name, v.front(), median, v.back(), unit);
}

bool ParseArgs(int argc, char** argv, Options& o)
{
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const bool bValue = i + 1 < argc;
        if (a == "--runs" && bValue)
            o.runs = std::atoi(argv[++i]);
        else if (a == "--tap-frame" && bValue)
            o.tapFrame = std::atoi(argv[++i]);
        else if (a == "--house-seconds" && bValue)
            o.houseSeconds = std::atof(argv[++i]);
        else if (!a.empty() && a[0] != '-')
            o.exe = a;
        else
            return false;
    }
    return o.runs > 0 && o.tapFrame > 0 && o.houseSeconds >= 0;
}

} // namespace

int main(int argc, char** argv)
{
    Options o;
    if (!ParseArgs(argc, argv, o)) {
        std::fprintf(stderr, "usage: %s [--runs N] [--tap-frame N] [--house-seconds S] [executable]\n", argv[0]);
        return 2;
    }
    std::vector<double> first, menu, house, peak;
    for (int i = 1; i <= o.runs; ++i) {
        const RunResult r = RunOnce(o);
        if (!r.ok) {
            std::printf("run %2d: failed: %s\n", i, r.failure.c_str());
            continue;
        }
        std::printf("run %2d: first frame %6.0f ms  title menu %6.0f ms  house %6.0f ms  peak RSS %6.1f MiB\n", i,
                    r.firstFrameMs, r.menuMs, r.houseMs, r.peakMiB);
        std::fflush(stdout);
        first.push_back(r.firstFrameMs);
        menu.push_back(r.menuMs);
        house.push_back(r.houseMs);
        peak.push_back(r.peakMiB);
    }
    std::printf("%zu of %d runs\n", first.size(), o.runs);
    Summary("first frame", first, "ms");
    Summary("title menu", menu, "ms");
    Summary("house", house, "ms");
    Summary("peak RSS", peak, "MiB");
    return first.size() == (size_t)o.runs ? 0 : 1;
}
