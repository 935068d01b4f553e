/*
 * Runs a small game loop against a test state and checks what the game builds, drives and tears
 * down. The game's constructor takes the screen settings from the current state and creates the
 * graphics facade, so the state has to come first. Run then repeats update, draw and input pump
 * until the facade is asked to quit. Facade, event registry and input queue are singletons, which
 * the fixture clears after each of its tests.
 */
#include "TestGameState.h"
#include "core/vyoEventManager.h"
#include "core/vyoGame.h"
#include "core/vyoInputQueue.h"
#include "core/vyoLog.h"
#include "graphics/vyoGraphics.h"
#include "support/TempFolders.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

class WideState : public TestGameState {
public:
    i32 GetScreenWidth() override { return 1066; }
    i32 GetColorDepth() override { return 16; }
};

// Counts its loop; asks to quit on the third update.
class TestGame : public vyoGame {
public:
    bool Start() override { return true; }
    void Shutdown() override {}
    void Update() override
    {
        ++updates;
        // The update number doubles as the x coordinate, so the recorded events show which update
        // each press came from.
        vyoInputQueue::Instance()->PushButton(true, updates, 0);
        if (updates == 3 && vyoGraphics::Instance())
            vyoGraphics::Instance()->RequestQuit();
    }
    void Draw() override { ++draws; }
    bool OnMouse(i32 type, vyoPoint pt) override
    {
        seen.push_back(std::to_string(type) + "@" + std::to_string(pt.x));
        return true;
    }
    int updates = 0;
    int draws = 0;
    std::vector<std::string> seen;
};

class GameTest : public ::testing::Test {
protected:
    void SetUp() override { vyoInputQueue::Instance()->Reset(); }
    void TearDown() override
    {
        vyoInputQueue::Instance()->Reset();
        vyoGraphics::Destroy();
        vyoEventManager::Destroy();
    }
};

TEST_F(GameTest, CreatesTheFacadeFromTheGameState)
{
    WideState state;
    TestGame game;
    vyoGraphics* g = vyoGraphics::Instance();
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->GetWidth(), 1066);
    EXPECT_EQ(g->GetHeight(), 600);
    EXPECT_EQ(g->GetFrameRate(), 30);
    // 1000 / 30 in whole milliseconds; the fraction is dropped.
    EXPECT_EQ(g->GetMsPerFrame(), 33);
    EXPECT_FALSE(g->IsWindowedMode()); // the game sets it at start
    EXPECT_EQ(g->GetClipRect(), (vyoRect{0, 0, 1066, 600}));
}

TEST_F(GameTest, WithoutAGameStateNothingIsCreatedAndRunReturns)
{
    TestGame game;
    EXPECT_EQ(vyoGraphics::Instance(), nullptr);
    game.Run();
    EXPECT_EQ(game.updates, 0);
}

TEST_F(GameTest, RunUpdatesDrawsAndPumpsUntilQuit)
{
    TestGameState state;
    TestGame game;
    vyoEventManager::Instance()->Register(&game, eEventMask_Mouse, false);
    game.Run();
    EXPECT_EQ(game.updates, 3);
    EXPECT_EQ(game.draws, 3);
    // Type 2 is the press. The third one arrives although its update already requested the quit,
    // so a pass is finished before the loop ends.
    EXPECT_EQ(game.seen, (std::vector<std::string>{"2@1", "2@2", "2@3"}));
}

TEST_F(GameTest, DestructorEndsFacadeRegistryAndLog)
{
    TempFolders folders;
    TestGameState state;
    vyoEventHandler h;
    {
        TestGame game;
        vyoEventManager::Instance()->Register(&h, eEventMask_Notify, false);
        vyoLog::Instance()->Write("first run");
    }
    EXPECT_EQ(vyoGraphics::Instance(), nullptr);
    // Asking for the instance again gives a fresh registry, so the handler registered earlier is
    // unknown to it.
    EXPECT_FALSE(vyoEventManager::Instance()->IsRegistered(&h));
    // The log was closed (and flushed); the next message starts a new file.
    EXPECT_NE(folders.ReadFile("vyoLog.txt").find("first run"), std::string::npos);
    vyoLog::Instance()->Write("second run");
    vyoLog::Destroy();
    EXPECT_EQ(folders.ReadFile("vyoLog.txt").find("first run"), std::string::npos);
}

TEST(GraphicsStateTest, FacadeKeepsItsStateAndClip)
{
    vyoGraphics* g = vyoGraphics::Create(800, 600, "t", true, 32);
    // A second Create hands back the existing facade and ignores its arguments: the width stays
    // 800, not 1.
    EXPECT_EQ(vyoGraphics::Create(1, 1, "u", false, 16), g);
    EXPECT_EQ(g->GetWidth(), 800);

    g->SetFrameRate(60);
    EXPECT_EQ(g->GetMsPerFrame(), 16);
    g->SetFrameRate(0); // ignored, nothing divides by zero
    EXPECT_EQ(g->GetFrameRate(), 60);

    g->SetClipRect(vyoPoint(64, 0), vyoPoint(800, 562));
    // The last two numbers are the right and bottom edges, not a size: a width would be 800 - 64 =
    // 736.
    EXPECT_EQ(g->GetClipRect(), (vyoRect{64, 0, 800, 562}));
    g->ClearClipRect();
    EXPECT_EQ(g->GetClipRect(), (vyoRect{0, 0, 800, 600}));

    g->EnterWindowedMode();
    EXPECT_TRUE(g->IsWindowedMode());
    g->LeaveWindowedMode();
    EXPECT_FALSE(g->IsWindowedMode());
    EXPECT_FALSE(g->IsQuitRequested());
    g->RequestQuit();
    EXPECT_TRUE(g->IsQuitRequested());
    vyoGraphics::Destroy();
    EXPECT_EQ(vyoGraphics::Instance(), nullptr);
}

} // namespace
