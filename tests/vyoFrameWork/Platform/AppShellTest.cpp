/*
 * Runs the app shell against fakes that write their calls to one log, on a clock the tests move by
 * hand. Most tests note the log's length, act, and compare what was added, so the order of calls
 * matters as much as their number. Tests that are not about launching begin with Start, which
 * leaves the shell launched and visible. The ad state is global and is reset before and after each
 * test.
 */
#include "Platform/AdState.h"
#include "ShellFakes.h"
#include "core/vyoEventHandler.h"
#include "support/FakeTime.h"
#include <gtest/gtest.h>

using Calls = std::vector<std::string>;

namespace {

class AppShellTest : public ::testing::Test {
protected:
    void SetUp() override { ResetAdState(); }
    void TearDown() override { ResetAdState(); }

    // Declared before the rig, so the fake clock is in place when the shell is built and is still
    // there when it is destroyed.
    FakeTime m_time{1781827200, 100000};
    ShellRig m_rig;
};

} // namespace

TEST_F(AppShellTest, LaunchOrder)
{
    m_rig.shell.Launch();
    // The whole log is compared, so an extra call anywhere in the launch fails the test too. The
    // game state comes before the view, the game itself only after the textures and the renderer.
    EXPECT_EQ(m_rig.log.calls, (Calls{
        "analyticsClient.Start",
        "ads.SetUserId ad-id",
        "ads.SetListener",
        "ads.Init 0badcafe rewardedvideo interstitial",
        "ads.LoadInterstitial",
        "attribution.SetDeveloperKey devkey",
        "attribution.SetStoreId 123",
        "attribution.SetCustomerUserId user-7",
        "game.CreateGameState",
        "view.Create 800x600",
        "textures.Init 80",
        "renderer.Init 800x600",
        "game.CreateGame",
        "view.Show",
        "rate.AppLaunched 0",
    }));
    // Launching alone starts no drawing; that waits for SetVisible(true).
    EXPECT_FALSE(m_rig.shell.IsDrawTimerRunning());
}

TEST_F(AppShellTest, WideDisplayWidensTheGameBeforeTheViewIsMade)
{
    // 1136 x 640 is 1.775 times as wide as it is high, so a game 600 high needs about 1065 pixels
    // instead of 800. The view and the renderer must be given the same widened size.
    m_rig.view.m_iDisplayW = 1136;
    m_rig.view.m_iDisplayH = 640;
    m_rig.shell.Launch();
    EXPECT_EQ(m_rig.log.Count("game.SetWideScreen"), 1);
    EXPECT_EQ(m_rig.log.Count("view.Create 1066x600"), 1);
    EXPECT_EQ(m_rig.log.Count("renderer.Init 1066x600"), 1);
}

TEST_F(AppShellTest, LaunchFailsWhenTheViewOrTheGameCannotBeMade)
{
    // The game state is made before the view, so Terminate still has to destroy it after this
    // failure, while there is no game to delete.
    m_rig.view.m_bCreates = false;
    EXPECT_FALSE(m_rig.shell.Launch());
    EXPECT_EQ(m_rig.log.Count("game.CreateGame"), 0);

    m_rig.shell.Terminate();
    EXPECT_EQ(m_rig.log.Count("game.DestroyGameState"), 1);
    EXPECT_EQ(m_rig.log.Count("game.Delete"), 0);

    // A game that does not start is deleted, never shut down.
    ShellRig other;
    other.game.m_bStarts = false;
    EXPECT_FALSE(other.shell.Launch());
    // The window is shown only once the game has started, so a failed start never shows it.
    EXPECT_EQ(other.log.Count("view.Show"), 0);
    other.shell.Terminate();
    EXPECT_EQ(other.log.Count("game.Shutdown"), 0);
    EXPECT_EQ(other.log.Count("game.Delete"), 1);
    EXPECT_EQ(other.log.Count("game.DestroyGameState"), 1);
}

TEST_F(AppShellTest, ResignAndBecomeActiveOrders)
{
    m_rig.shell.Launch();
    size_t n = m_rig.log.calls.size();
    m_rig.shell.SetVisible(true);
    EXPECT_EQ(m_rig.log.Since(n), (Calls{
        "events.Broadcast 0x8001 1",
        "audio.ResumeAll",
        "analytics.UnpauseGame",
        "attribution.TrackAppLaunch",
        "social.ActivateApp",
    }));
    EXPECT_TRUE(m_rig.shell.IsDrawTimerRunning());
    EXPECT_NEAR(m_rig.shell.GetDrawInterval(), CAppShell::c_fFrameInterval, 1e-5);

    n = m_rig.log.calls.size();
    m_rig.shell.SetVisible(false);
    EXPECT_EQ(m_rig.log.Since(n), (Calls{
        "events.Broadcast 0x8001 0",
        "game.SaveGame",
        "audio.PauseAll",
        "analytics.OnResignActive",
        "analytics.PauseGame",
        "textures.UnloadAll",
    }));
    EXPECT_FALSE(m_rig.shell.IsDrawTimerRunning());
    // The interval changes to the inactive one even though the timer is stopped.
    EXPECT_NEAR(m_rig.shell.GetDrawInterval(), CAppShell::c_fInactiveDrawInterval, 1e-5);

    // Coming back tells the rate prompt first; the launch did not.
    n = m_rig.log.calls.size();
    m_rig.shell.SetVisible(true);
    EXPECT_EQ(m_rig.log.Since(n).front(), "rate.AppEnteredForeground 1");
    EXPECT_EQ(m_rig.log.Count("rate.AppEnteredForeground 1"), 1);
}

TEST_F(AppShellTest, RepeatedVisibilityEventsChangeNothing)
{
    m_rig.Start();
    size_t n = m_rig.log.calls.size();
    // Start has already made the shell visible, so this call is a repeat.
    m_rig.shell.SetVisible(true);
    EXPECT_TRUE(m_rig.log.Since(n).empty());
    m_rig.shell.SetVisible(false);
    n = m_rig.log.calls.size();
    m_rig.shell.SetVisible(false);
    EXPECT_TRUE(m_rig.log.Since(n).empty());
}

TEST_F(AppShellTest, ResumeMomentFromTheThirdActivationOn)
{
    // Start is the first activation and the first return the second, so the tag first appears on
    // the second return. The third return makes four activations in all.
    m_rig.Start();
    const std::string resume = "analytics.SetMessageTag resume";
    EXPECT_EQ(m_rig.log.Count(resume), 0);
    m_rig.shell.SetVisible(false);
    m_rig.shell.SetVisible(true);
    EXPECT_EQ(m_rig.log.Count(resume), 0);
    m_rig.shell.SetVisible(false);
    m_rig.shell.SetVisible(true);
    EXPECT_EQ(m_rig.log.Count(resume), 1);
    m_rig.shell.SetVisible(false);
    m_rig.shell.SetVisible(true);
    EXPECT_EQ(m_rig.log.Count(resume), 2);
    EXPECT_EQ(m_rig.shell.GetResumeCount(), 4);

    // The moment is set after the draw timer restarts and before the
    // launch is reported.
    Calls tail = m_rig.log.Since(m_rig.log.calls.size() - 3);
    EXPECT_EQ(tail, (Calls{resume, "attribution.TrackAppLaunch", "social.ActivateApp"}));
}

TEST_F(AppShellTest, MemoryWarningsSaveAtMostEvery30sAndUnloadEvery5s)
{
    // Counted from the first warning, the warnings come at 0, 20, 26, 31 and 61 s. The one at 20 s
    // unloads but does not save. The one at 31 s is exactly 5 s after the last unload, and the
    // limit has to be exceeded, not just reached.
    m_rig.Start();
    m_rig.shell.MemoryWarning();
    m_time.AdvanceTick(20000);
    m_rig.shell.MemoryWarning();
    EXPECT_EQ(m_rig.log.Count("game.SaveGame"), 1);
    EXPECT_EQ(m_rig.log.Count("textures.UnloadAll"), 2);

    m_time.AdvanceTick(6000);
    m_rig.shell.MemoryWarning();
    EXPECT_EQ(m_rig.log.Count("textures.UnloadAll"), 3);
    m_time.AdvanceTick(5000); // exactly 5000 ms: not yet
    m_rig.shell.MemoryWarning();
    EXPECT_EQ(m_rig.log.Count("textures.UnloadAll"), 3);

    m_time.AdvanceTick(30000);
    m_rig.shell.MemoryWarning();
    EXPECT_EQ(m_rig.log.Count("game.SaveGame"), 2);
}

TEST_F(AppShellTest, MemoryWarningMarksSurviveTheTickClockWrapping)
{
    m_rig.Start();
    m_time.SetTick(0xFFFFF000u);
    m_rig.shell.MemoryWarning();
    // In unsigned arithmetic 0x1000 - 0xFFFFF000 is 0x2000, or 8192 ms: enough for a second
    // unload, too soon for a second save. Comparing the raw ticks would take the later warning for
    // the earlier one.
    m_time.SetTick(0x00001000u); // 8 s later, across the wrap
    m_rig.shell.MemoryWarning();
    EXPECT_EQ(m_rig.log.Count("game.SaveGame"), 1);
    EXPECT_EQ(m_rig.log.Count("textures.UnloadAll"), 2);
}

TEST_F(AppShellTest, DialogStopsTheGameUpdate)
{
    m_rig.Start();
    m_rig.game.m_bDialog = true;
    size_t n = m_rig.log.calls.size();
    m_rig.shell.Update();
    m_rig.shell.Draw();
    // With a dialog up, the dialog is updated and drawn in the game's place. Input is still
    // pumped, as without a dialog, or the dialog could not be answered.
    EXPECT_EQ(m_rig.log.Since(n), (Calls{
        "game.ActivateCurrentScene",
        "dialog.Update",
        "events.PumpInput",
        "renderer.BeginFrame",
        "dialog.Draw",
        "renderer.EndFrame",
        "view.Present",
    }));

    m_rig.game.m_bDialog = false;
    n = m_rig.log.calls.size();
    m_rig.shell.Update();
    m_rig.shell.Draw();
    EXPECT_EQ(m_rig.log.Since(n), (Calls{
        "game.Update",
        "events.PumpInput",
        "renderer.BeginFrame",
        "game.Draw",
        "renderer.EndFrame",
        "view.Present",
    }));
}

TEST_F(AppShellTest, TheFirstUpdateAndTheFirstFrameComeAtOnce)
{
    m_rig.shell.Launch();
    // A wait of 0 tells the caller that a timer is due now.
    EXPECT_EQ(m_rig.shell.WaitMs(), 0u);
    m_rig.shell.SetVisible(true);
    size_t n = m_rig.log.calls.size();
    m_rig.shell.RunTimers();
    EXPECT_EQ(m_rig.log.Count("game.Update"), 1);
    EXPECT_EQ(m_rig.shell.GetDrawnFrames(), 1);
    EXPECT_EQ(m_rig.log.Since(n).front(), "game.Update") << "the update comes first";
    // Having run, both timers wait at least 33 ms, so the step of 34 ms below makes each due once
    // more.
    EXPECT_GE(m_rig.shell.WaitMs(), 33u);
    m_time.AdvanceTick(34);
    m_rig.shell.RunTimers();
    EXPECT_EQ(m_rig.log.Count("game.Update"), 2);
    EXPECT_EQ(m_rig.shell.GetDrawnFrames(), 2);
    // Back from the background, the window is drawn at once as well.
    m_rig.shell.SetVisible(false);
    // The 5 s spent hidden are not made up in frames: the count goes from 2 to 3 on return.
    m_time.AdvanceTick(5000);
    m_rig.shell.RunTimers();
    m_rig.shell.SetVisible(true);
    m_rig.shell.RunTimers();
    EXPECT_EQ(m_rig.shell.GetDrawnFrames(), 3);
}

TEST_F(AppShellTest, TimersUpdateAlwaysAndDrawOnlyWhileActive)
{
    m_rig.Start();
    for (int i = 0; i < 30; ++i) {
        // A step just over one frame interval makes each pass run one update and, while visible,
        // draw one frame.
        m_time.AdvanceTick(34);
        m_rig.shell.RunTimers();
    }
    EXPECT_EQ(m_rig.log.Count("game.Update"), 30);
    EXPECT_EQ(m_rig.shell.GetDrawnFrames(), 30);

    // Hidden, the game goes on updating, from 30 to 60, while the frame count stays at 30.
    m_rig.shell.SetVisible(false);
    for (int i = 0; i < 30; ++i) {
        m_time.AdvanceTick(34);
        m_rig.shell.RunTimers();
    }
    EXPECT_EQ(m_rig.log.Count("game.Update"), 60);
    EXPECT_EQ(m_rig.shell.GetDrawnFrames(), 30);
}

TEST_F(AppShellTest, TerminateOrderAndNothingRunsAfterIt)
{
    m_rig.Start();
    size_t n = m_rig.log.calls.size();
    m_rig.shell.Terminate();
    // The six calls expected below cover both Terminate calls, so the second must add nothing.
    m_rig.shell.Terminate();
    // Network, audio and renderer go last, the renderer while GL is current.
    EXPECT_EQ(m_rig.log.Since(n), (Calls{"game.Shutdown", "game.Delete", "game.DestroyGameState", "framework.Shutdown",
                                         "framework.Shutdown", "framework.Shutdown"}));
    m_time.AdvanceTick(1000);
    m_rig.shell.RunTimers();
    m_rig.shell.SetVisible(false);
    // Still n + 6: neither the timers nor the visibility change logged anything. Hiding a running
    // shell would have saved the game, which is deleted by now.
    EXPECT_EQ(m_rig.log.calls.size(), n + 6);
}

TEST_F(AppShellTest, KeyboardRequestStartsAndStopsTextInput)
{
    m_rig.Start();
    const size_t before = m_rig.log.calls.size();
    m_rig.shell.TextEdit("a");
    EXPECT_EQ(m_rig.log.Since(before), Calls{}) << "no text input yet: ignored";
    m_rig.framework.m_bKeyboard = true;
    // The shell notices the keyboard request during its update, so text input starts here and not
    // when the flag is set.
    m_rig.shell.Update();
    EXPECT_TRUE(m_rig.view.m_bText);
    size_t n = m_rig.log.calls.size();
    m_rig.shell.TextEdit("a");
    m_rig.shell.TextEdit("\xC3\xA9");
    m_rig.shell.TextEdit("");
    m_rig.framework.m_bKeyboard = false;
    m_rig.shell.Update();
    // Three edits give only two characters: 97 for the letter a, and 8, the backspace code. Once
    // the request is dropped, the next update stops text input and then sends 10, a line feed.
    Calls expected = {"events.Char 97", "events.Char 8", "game.Update", "events.PumpInput", "view.StopTextInput", "events.Char 10"};
    EXPECT_EQ(m_rig.log.Since(n), expected);
}

// One input path: keys reach the scene or top dialog while no field takes
// typing, and only the field while one does.
TEST_F(AppShellTest, KeysReachTheSceneOnlyWhileNoFieldTakesTyping)
{
    m_rig.Start();
    size_t n = m_rig.log.calls.size();
    m_rig.shell.KeyPress(' ', 0);
    m_rig.shell.KeyPress(0, eKeyCode_Cancel);
    m_rig.shell.KeyPress(0, 0);
    // Three presses give two events: the space arrives as character 32, Cancel as a key code with
    // character 0, and a press with neither is dropped.
    EXPECT_EQ(m_rig.log.Since(n), (Calls{"events.Key 5 0 32", "events.Key 6 1000 0"}));
    m_rig.framework.m_bKeyboard = true;
    m_rig.shell.Update();
    // The length is taken after the update that starts text input, so that update's own calls do
    // not count.
    n = m_rig.log.calls.size();
    m_rig.shell.KeyPress('a', 0);
    m_rig.shell.KeyPress(0, eKeyCode_Confirm);
    EXPECT_EQ(m_rig.log.Since(n), Calls{});
}

TEST_F(AppShellTest, PointerEventsReachTheQueueInGamePixels)
{
    m_rig.Start(); // view 800 x 600, zoom 1, no pan
    size_t n = m_rig.log.calls.size();
    m_rig.shell.PointerDown(400, 300);
    m_rig.shell.PointerMove(800, 600);
    m_rig.shell.PointerUp(10.9, 20.9);
    // Fractions are cut off, not rounded: 10.9 becomes 10. The point 800,600, just past the last
    // pixel, is passed on unclamped.
    EXPECT_EQ(m_rig.log.Since(n), (Calls{"events.Press 400,300", "events.Move 800,600", "events.Release 10,20"}));
}

TEST_F(AppShellTest, AdCallbacksActOnTheMainLoop)
{
    m_rig.Start();
    // The fake ad client keeps the listener the shell handed it during launch, so the test can
    // call it as the ad library would.
    IAdMediationListener* pAds = m_rig.clients.m_ads.m_pListener;
    ASSERT_NE(pAds, nullptr);
    vyoAdState& ads = GetAdState();

    pAds->OnRewardedVideoAvailability(true);
    pAds->OnRewardReceived("Gems", 70);
    pAds->OnRewardReceived("Coins", 50);
    pAds->OnInterstitialLoaded();
    // Nothing has acted yet.
    EXPECT_FALSE(ads.bRewardedVideoAvailable);
    EXPECT_EQ(ads.iPendingReward, 0);
    size_t n = m_rig.log.calls.size();
    m_rig.shell.DrainMainQueue();
    EXPECT_TRUE(ads.bRewardedVideoAvailable);
    EXPECT_TRUE(ads.bToReport);
    // Only the coins count: the pending reward is 50, not 120, and a single AdComplete is logged
    // for the two rewards.
    EXPECT_EQ(ads.iPendingReward, 50);
    EXPECT_TRUE(ads.bInterstitialLoaded);
    EXPECT_EQ(m_rig.log.Since(n), (Calls{"analytics.AdComplete", "analytics.RewardedVideoResult 1"}));

    n = m_rig.log.calls.size();
    pAds->OnRewardedVideoShowFailed();
    pAds->OnInterstitialShown();
    pAds->OnInterstitialShowFailed();
    pAds->OnInterstitialClosed(); // acts at once
    // The closing was reported last but is logged first, because it loads the next interstitial
    // directly while the other three callbacks wait in the queue.
    EXPECT_EQ(m_rig.log.Since(n), (Calls{"ads.LoadInterstitial"}));
    m_rig.shell.DrainMainQueue();
    EXPECT_EQ(m_rig.log.Since(n), (Calls{"ads.LoadInterstitial", "analytics.AdFailed", "analytics.RewardedVideoResult 0",
                                         "analytics.InterstitialResult 1", "analytics.InterstitialResult 0"}));
}

TEST_F(AppShellTest, AFullHandOverQueueLosesNoReward)
{
    m_rig.Start();
    IAdMediationListener* pAds = m_rig.clients.m_ads.m_pListener;
    // Three more rewards than the queue holds arrive before anything is drained.
    for (int i = 0; i < CAppShell::c_iMainQueueSize + 3; ++i)
        pAds->OnRewardReceived("Coins", 10 + i);
    m_rig.shell.DrainMainQueue();
    EXPECT_EQ(m_rig.log.Count("analytics.AdComplete"), CAppShell::c_iMainQueueSize + 3);
    // The last i is c_iMainQueueSize + 2. The pending amount is that last reward and not a sum, so
    // this also shows that the overflowing rewards kept their order.
    EXPECT_EQ(GetAdState().iPendingReward, 10 + CAppShell::c_iMainQueueSize + 2);
}
