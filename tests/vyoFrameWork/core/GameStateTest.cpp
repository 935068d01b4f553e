/*
 * Checks what a live game state provides to the rest of the program: the current instance,
 * resource paths, the dialog host, elapsed time and the random seed. Constructing a TestGameState
 * publishes it through static accessors and destroying it takes it back, so scopes decide what
 * each test sees. Fakes for the clock, folders and random source are built before the state
 * wherever its constructor has to pick them up. The accessors are shared by the whole process, so
 * a test has to leave them cleared for the next.
 */
#include "TestGameState.h"
#include "Platform/PlatformPaths.h"
#include "core/vyoPaths.h"
#include "core/vyoRandom.h"
#include "support/FakeTime.h"
#include "support/TempFolders.h"
#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace {

constexpr i64 c_iStart = 1781827200;

TEST(GameStateTest, InstanceFollowsTheDerivedStatesLifetime)
{
    EXPECT_EQ(vyoGameState::Instance(), nullptr);
    {
        TestGameState state;
        EXPECT_EQ(vyoGameState::Instance(), &state);
    }
    EXPECT_EQ(vyoGameState::Instance(), nullptr);
}

// Someone else's paths and dialog host, installed while a state exists.
class OtherProvider : public vyoResourcePaths, public vyoDialogHost {
public:
    const char* GetResourcePath(const char*) override { return "elsewhere"; }
    vyoDialog* GetTopDialog() const override { return nullptr; }
    void PushDialog(vyoDialog*) override {}
    void PopDialog() override {}
    i32 GetDialogCount() const override { return 0; }
    i32 GetCurrentScreen() override { return 0; }
};

TEST(GameStateTest, StateServesTheLowerLayersWhileItLivesAndLeavesOthersInPlace)
{
    {
        TestGameState state;
        EXPECT_EQ(vyoResourcePaths::Current(), &state);
        EXPECT_EQ(vyoDialogHost::Current(), &state);
    }
    // A destroyed state must not stay behind as a dangling provider.
    EXPECT_EQ(vyoResourcePaths::Current(), nullptr);
    EXPECT_EQ(vyoDialogHost::Current(), nullptr);

    OtherProvider other;
    {
        TestGameState state;
        // From here the state is no longer the current provider, so its destructor has to compare
        // the pointers with itself before clearing them; clearing them blindly would drop `other`.
        vyoResourcePaths::Install(&other);
        vyoDialogHost::Install(&other);
    }
    EXPECT_EQ(vyoResourcePaths::Current(), &other);
    EXPECT_EQ(vyoDialogHost::Current(), &other);
    // The pointers still refer to a local, so they are cleared before it goes out of scope.
    vyoResourcePaths::Install(nullptr);
    vyoDialogHost::Install(nullptr);
}

TEST(GameStateTest, ElapsedSecondsRunFromTheOriginAndFollowAClockSetBack)
{
    // The clock is faked before the state exists because the constructor takes the origin from it;
    // that makes the first elapsed time exactly 0.
    FakeTime time(c_iStart);
    TestGameState state;
    EXPECT_EQ(vyoGameState::GetElapsedSeconds(), 0u);
    time.AdvanceSeconds(125);
    EXPECT_EQ(vyoGameState::GetElapsedSeconds(), 125u);

    // The clock set back an hour before the origin: the origin moves to now.
    time.SetUnix(c_iStart - 3600);
    EXPECT_EQ(vyoGameState::GetElapsedSeconds(), 0u);
    EXPECT_EQ(vyoGameState::GetTimeOrigin(), c_iStart - 3600);
    time.AdvanceSeconds(10);
    EXPECT_EQ(vyoGameState::GetElapsedSeconds(), 10u);

    // The time-skip item moves the origin back, so more time has passed.
    vyoGameState::ShiftStartTime(-3660);
    // Ten seconds had passed since the moved origin, and the shift adds 3660 more: 10 + 3660 =
    // 3670.
    EXPECT_EQ(vyoGameState::GetElapsedSeconds(), 3670u);
}

// Installs itself as the random source for as long as it lives and keeps each seed it is given, so
// it has to be built before the state whose seeding it watches.
class RecordingSeed : public IRandomSource {
public:
    RecordingSeed() { SetRandomSource(this); }
    ~RecordingSeed() override { SetRandomSource(nullptr); }
    int Next(int) override { return 0; }
    void Seed(u32 seed) override { seeds.push_back(seed); }
    std::vector<u32> seeds;
};

TEST(GameStateTest, ConstructionSeedsTheGeneratorWithTheTime)
{
    FakeTime time(c_iStart);
    RecordingSeed random;
    TestGameState state;
    EXPECT_EQ(random.seeds, std::vector<u32>{(u32)c_iStart});
}

TEST(GameStateTest, OnTheRealClockTheSeedComesFromTheSystemsEntropy)
{
    // Two copies started in the same second must not found the same family:
    // four starts draw four different seeds, none of them the time (by
    // chance two would agree about once in a thousand million runs).
    ASSERT_EQ(GetTimeSource(), SystemTimeSource());
    RecordingSeed random;
    std::vector<u32> times;
    for (int i = 0; i < 4; ++i) {
        // Read just before the constructor runs, so a seed taken from the clock would equal this
        // entry unless the second changed in between.
        times.push_back((u32)GetUnixTime64());
        TestGameState state;
    }
    ASSERT_EQ(random.seeds.size(), 4u);
    for (size_t i = 0; i < random.seeds.size(); ++i) {
        EXPECT_NE(random.seeds[i], times[i]);
        for (size_t j = 0; j < i; ++j)
            EXPECT_NE(random.seeds[i], random.seeds[j]);
    }
}

TEST(GameStateTest, SavePathsAreFoundWithoutAWordOnStandardOutput)
{
    TempFolders folders;
    TestGameState state;
    testing::internal::CaptureStdout();
    const std::string game = state.GetSavePath(1);
    const std::string backup = state.GetSavePath(21);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(game, folders.Documents() + "/Kinhollow 21.vyo");
    EXPECT_EQ(backup, folders.Documents() + "/Kinhollow 221.vyo");
}

TEST(GameStateTest, DialogStackHoldsSixAndIgnoresMore)
{
    TestGameState state;
    // Just seven distinct addresses; the test compares the cast pointers and does not read the
    // ints.
    int dialogs[7];
    auto d = [&](int i) { return reinterpret_cast<vyoDialog*>(&dialogs[i]); };
    EXPECT_EQ(state.GetTopDialog(), nullptr);
    state.PopDialog(); // nothing to pop
    for (int i = 0; i < 7; ++i)
        state.PushDialog(d(i));
    EXPECT_EQ(state.GetDialogCount(), 6);
    EXPECT_EQ(state.GetTopDialog(), d(5));
    state.PopDialog();
    EXPECT_EQ(state.GetTopDialog(), d(4));
    // Five entries are left, so the sixth pop meets an empty stack and must not push the count
    // below zero.
    for (int i = 0; i < 6; ++i)
        state.PopDialog();
    EXPECT_EQ(state.GetTopDialog(), nullptr);
    EXPECT_EQ(state.GetDialogCount(), 0);
}

TEST(GameStateTest, PathsJoinTheirFoldersAndRefuseWhatDoesNotFit)
{
    TempFolders folders;
    TestGameState state;
    const std::string bundle = PlatformBundleFolder();
    EXPECT_EQ(std::string(state.GetResourcePath("tp0.dat")), bundle + "/tp0.dat");
    EXPECT_EQ(std::string(state.GetDataPath("cmap.dat")), bundle + "/cmap.dat");
    EXPECT_EQ(std::string(state.GetSavePath(21)), folders.Documents() + "/Kinhollow 221.vyo");
    EXPECT_EQ(std::string(MakeUserPath("vyo.ini", false)), folders.Documents() + "/vyo.ini");
    EXPECT_EQ(std::string(MakeUserPath("vyo.ini", true)), folders.Home() + "/vyo.ini");

    const std::string huge(600, 'n');
    EXPECT_STREQ(state.GetResourcePath(huge.c_str()), "");
    EXPECT_STREQ(MakeUserPath(std::string(1100, 'n').c_str(), false), "");
}

TEST(GameStateTest, SoundPathFallsBackToTheSiblingFolderWhenTheAppFolderIsMissing)
{
    TempFolders folders;
    {
        TestGameState state;
        EXPECT_EQ(std::string(state.GetSoundPath("a.caf")), folders.Home() + "/..\\sounds\\a.caf");
    }
    // The folder's existence decides, not the file's: c.caf is never written, yet its path still
    // points into the app folder. a.caf was asked for before the folder existed and got the
    // sibling path.
    std::filesystem::create_directories(folders.Home() + "/Kinhollow 2.app/Contents/Resources/Sounds");
    folders.WriteFile("Kinhollow 2.app/Contents/Resources/Sounds/b.caf", "x", true);
    TestGameState state;
    EXPECT_EQ(std::string(state.GetSoundPath("b.caf")), folders.Home() + "/Kinhollow 2.app/Contents/Resources/Sounds/b.caf");
    EXPECT_EQ(std::string(state.GetSoundPath("c.caf")), folders.Home() + "/Kinhollow 2.app/Contents/Resources/Sounds/c.caf");
}

} // namespace
