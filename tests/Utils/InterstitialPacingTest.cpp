/*
 * Checks when a tagged game moment may turn into an interstitial, and what is recorded afterwards.
 * SetMessageTag raises the moment, UpdateInterstitials tests it against play time, marks, daily
 * count and run length, and InterstitialResult closes the attempt. A moment that fails a pacing
 * limit is dropped, while one that meets a tip, absent remote values or an unloaded ad is kept for
 * a later update. The first fixture uses fake clients and reports results by hand; the second lets
 * the local ad layer report them through its listener.
 */
#include "AnalyticsFixture.h"
#include "Platform/LocalAdMediation.h"

namespace {

constexpr i32 c_iTutorialEnd = CAnalyticsManager::c_iLastTutorialTip;
// Whole days since the Unix epoch: the division drops the half day that noon adds.
constexpr u32 c_uToday = (u32)(AnalyticsTest::c_iNoon / 86400);

// Starts from a state in which nothing but the played time and the settings can hold an
// interstitial back: ad loaded, tutorial finished, default pacing set and a run of 60 s, well over
// the 20 s needed.
class PacingTest : public AnalyticsTest {
protected:
    void SetUp() override
    {
        AnalyticsTest::SetUp();
        GetAdState().bInterstitialLoaded = true;
        TipsForTests::OnlyShown(c_iTutorialEnd);
        CAnalyticsManager::SetPacing(AnalyticsPacing());
        SetElapsed(60);
    }
    // The play clock answers uPlayed at the next update.
    void SetPlayed(u32 uPlayed)
    {
        // Both totals get the same value, and only then is the clock reset, so it carries on from
        // uPlayed instead of its earlier reading.
        Settings().playTimeTotal = Settings().wallClockTotal = uPlayed;
        CPlayClock::Reset();
    }
};

// Every case starts from a game played 4000 s, first played a week ago, the
// tutorial finished, nothing shown yet, an interstitial loaded, the remote
// values in (the defaults) and a run of 60 s; each changes what it names.
struct PacingCase {
    const char* szWhat;
    u32 uPlayed = 4000;
    // Seconds before the fake clock's present time. 0 stands for a first play not stamped yet, not
    // for one stamped just now.
    i64 iFirstPlayedAgo = 7 * 86400;
    bool bTutorialDone = true;
    bool bTipShowing = false;
    // This mark and the video's are in seconds of play, not wall time. 0 means none so far.
    u32 uLastInterstitial = 0;
    u32 uLastVideo = 0;
    // The day that iCountToday belongs to. On another day the count no longer holds anything back.
    u32 uCountDay = c_uToday;
    i32 iCountToday = 0;
    i64 iElapsed = 60;
    bool bRemoteIn = true;
    bool bAdLoaded = true;
    // What follows the tick.
    bool bShown = true;
    // Tells a kept moment from a dropped one, as neither shows an interstitial.
    bool bStillPending = false;
};

// Takes a plain function pointer, which the lambdas convert to because they capture nothing.
PacingCase With(const char* szWhat, void (*change)(PacingCase&))
{
    PacingCase c;
    c.szWhat = szWhat;
    change(c);
    return c;
}

// Limits are tested on both sides where it matters: 3599 and 3600 s played for a new install, 899
// and 900 s with the tutorial unfinished, 19 and 20 s of run. A first play 3 * 86400 s ago lifts
// the one-hour wait, and one second less does not. A video at 4601 is 599 s old at 5200 and
// blocks; one at 4600 is 600 s old and does not. With 200 s played and marks at 5000 and 4000, the
// marks lie ahead of the clock and must not block, though an unsigned difference would wrap.
const PacingCase c_cases[] = {
    With("every condition holds", [](PacingCase&) {}),
    With("fresh install before the first hour", [](PacingCase& c) { c.uPlayed = 3599, c.iFirstPlayedAgo = 0, c.bShown = false; }),
    With("fresh install at the first hour", [](PacingCase& c) { c.uPlayed = 3600, c.iFirstPlayedAgo = 0; }),
    With("first played three days ago", [](PacingCase& c) { c.uPlayed = 1000, c.iFirstPlayedAgo = 3 * 86400; }),
    With("first played not quite three days ago", [](PacingCase& c) { c.uPlayed = 1000, c.iFirstPlayedAgo = 3 * 86400 - 1, c.bShown = false; }),
    With("tutorial unfinished before 900 s", [](PacingCase& c) { c.uPlayed = 899, c.bTutorialDone = false, c.bShown = false; }),
    With("tutorial unfinished at 900 s", [](PacingCase& c) { c.uPlayed = 900, c.bTutorialDone = false; }),
    With("100 s after the last one", [](PacingCase& c) { c.uPlayed = 5100, c.uLastInterstitial = 5000, c.bShown = false; }),
    With("200 s after the last one, video at 4600", [](PacingCase& c) { c.uPlayed = 5200, c.uLastInterstitial = 5000, c.uLastVideo = 4600; }),
    With("video 599 s ago", [](PacingCase& c) { c.uPlayed = 5200, c.uLastVideo = 4601, c.bShown = false; }),
    With("play time reset below both marks", [](PacingCase& c) { c.uPlayed = 200, c.iFirstPlayedAgo = 4 * 86400, c.uLastInterstitial = 5000, c.uLastVideo = 4000; }),
    With("fewer than min play seconds in all", [](PacingCase& c) { c.uPlayed = 179, c.iFirstPlayedAgo = 4 * 86400, c.bShown = false; }),
    With("three shown today", [](PacingCase& c) { c.iCountToday = 3, c.bShown = false; }),
    With("three shown yesterday: a new UTC day", [](PacingCase& c) { c.iCountToday = 3, c.uCountDay = c_uToday - 1; }),
    With("a tip on the screen: kept", [](PacingCase& c) { c.bTipShowing = true, c.bShown = false, c.bStillPending = true; }),
    With("a run of 19 s", [](PacingCase& c) { c.iElapsed = 19, c.bShown = false; }),
    With("a run of 20 s", [](PacingCase& c) { c.iElapsed = 20; }),
    With("remote values absent: kept", [](PacingCase& c) { c.bRemoteIn = false, c.bShown = false, c.bStillPending = true; }),
    With("no interstitial loaded: kept", [](PacingCase& c) { c.bAdLoaded = false, c.bShown = false, c.bStillPending = true; }),
};

TEST_F(PacingTest, OneMomentAgainstEachCondition)
{
    for (const PacingCase& c : c_cases) {
        SCOPED_TRACE(c.szWhat);
        // The fake client lives through all the cases, so its counter is set back by hand.
        m_clients.ads.iInterstitials = 0;
        // Clears what the case before left in the manager. Clients and pacing are given again
        // after it, and leaving out SetPacing is how a case gets absent remote values.
        CAnalyticsManager::Reset();
        CAnalyticsManager::BindClients({&m_clients.analytics, &m_clients.attribution, &m_clients.social, &m_clients.ads, &m_clients.ratePrompt});
        if (c.bRemoteIn)
            CAnalyticsManager::SetPacing(AnalyticsPacing());
        SetPlayed(c.uPlayed);
        SettingsRecord& s = Settings();
        s.firstPlayTime = c.iFirstPlayedAgo ? m_time.UnixTime() - c.iFirstPlayedAgo : 0;
        s.lastInterstitial = c.uLastInterstitial;
        s.lastRewardedVideo = c.uLastVideo;
        s.interstitialDay = c.uCountDay;
        s.interstitialsToday = c.iCountToday;
        // -1 leaves no tip shown, which makes the tutorial unfinished.
        TipsForTests::OnlyShown(c.bTutorialDone ? c_iTutorialEnd : -1);
        ASSERT_TRUE(m_tip.Set(c.bTipShowing));
        GetAdState().bInterstitialLoaded = c.bAdLoaded;
        SetElapsed(c.iElapsed);

        CAnalyticsManager::SetMessageTag("furniturePlaced");
        CAnalyticsManager::UpdateInterstitials();
        EXPECT_EQ(m_clients.ads.iInterstitials, c.bShown ? 1 : 0);
        EXPECT_EQ(CAnalyticsManager::IsInterstitialInProgress(), c.bShown);
        // A shown moment stays pending too, until its result arrives, so this flag alone does not
        // mean that the moment is waiting.
        EXPECT_EQ(CAnalyticsManager::IsMomentPending(), c.bShown || c.bStillPending);
        // The first tick always stamps the first play.
        EXPECT_NE(s.firstPlayTime, 0);
    }
}

TEST_F(PacingTest, AKeptMomentIsShownOnceItsConditionClears)
{
    SetPlayed(4000);
    ASSERT_TRUE(m_tip.Set(true));
    CAnalyticsManager::SetMessageTag("messageOK");
    CAnalyticsManager::UpdateInterstitials();
    EXPECT_EQ(m_clients.ads.iInterstitials, 0);
    ASSERT_TRUE(m_tip.Set(false));
    // No new tag is set here: the moment from before is still waiting and goes through once the
    // tip is gone.
    CAnalyticsManager::UpdateInterstitials();
    EXPECT_EQ(m_clients.ads.iInterstitials, 1);
    // One moment, one interstitial: while it is on the screen a new
    // moment is dropped.
    CAnalyticsManager::SetMessageTag("groceriesPlaced");
    CAnalyticsManager::UpdateInterstitials();
    EXPECT_EQ(m_clients.ads.iInterstitials, 1);
    // The update that drops the new moment also clears the pending flag, so nothing follows when
    // the interstitial ends.
    EXPECT_FALSE(CAnalyticsManager::IsMomentPending());
}

TEST_F(PacingTest, OnlyAShownInterstitialCounts)
{
    Settings().firstPlayTime = m_time.UnixTime() - 7 * 86400;
    Settings().interstitialDay = c_uToday;
    SetPlayed(4000);
    CAnalyticsManager::SetMessageTag("messageOK");
    CAnalyticsManager::UpdateInterstitials();
    ASSERT_TRUE(CAnalyticsManager::IsInterstitialInProgress());
    // A failed show ends the attempt and uses up its moment, but leaves the day's count, the
    // play-time mark and the event list as they were.
    CAnalyticsManager::InterstitialResult(false);
    EXPECT_FALSE(CAnalyticsManager::IsInterstitialInProgress());
    EXPECT_FALSE(CAnalyticsManager::IsMomentPending());
    EXPECT_EQ(Settings().interstitialsToday, 0);
    EXPECT_EQ(Settings().lastInterstitial, 0u);
    EXPECT_TRUE(m_clients.analytics.events.empty());

    // The next moment is not held back by the failed one.
    m_time.AdvanceSeconds(10);
    CAnalyticsManager::SetMessageTag("messageOK");
    CAnalyticsManager::UpdateInterstitials();
    CAnalyticsManager::InterstitialResult(true);
    EXPECT_EQ(Settings().interstitialsToday, 1);
    // 4000 s set above plus the 10 s advanced. The mark is the play clock's second, not the time
    // of day.
    EXPECT_EQ(Settings().lastInterstitial, 4010u);
    EXPECT_EQ(m_clients.EventNames(), std::vector<std::string>{"interstitial_shown"});
    EXPECT_EQ(m_clients.attribution.tracked, std::vector<std::string>{"interstitial_shown=0"});
    // A late second report changes nothing.
    CAnalyticsManager::InterstitialResult(true);
    EXPECT_EQ(Settings().interstitialsToday, 1);
}

// Values fetched before the first update replace the defaults from SetUp, and that update copies
// them for the rest of the run. iSession has no remote entry here and keeps its default of 20.
TEST_F(PacingTest, RemoteValuesAreReadOnceAndCopiedOncePerRun)
{
    m_clients.analytics.remote = {{"Inter-first", 10}, {"Inter-min", 5}, {"Inter-max_per_day", -4}};
    CAnalyticsManager::OnRemoteResources();
    CAnalyticsManager::UpdateInterstitials();
    const AnalyticsPacing& p = CAnalyticsManager::GetActivePacing();
    EXPECT_EQ(p.iFirst, 10);
    EXPECT_EQ(p.iMin, 5);
    EXPECT_EQ(p.iMaxPerDay, 3); // a negative count is no count: the default
    EXPECT_EQ(p.iSession, 20);
    m_clients.analytics.remote["Inter-first"] = 99;
    CAnalyticsManager::OnRemoteResources();
    CAnalyticsManager::UpdateInterstitials();
    // The second fetch brought 99, but the active copy was already made, so limits cannot shift in
    // the middle of a run.
    EXPECT_EQ(CAnalyticsManager::GetActivePacing().iFirst, 10);
}

TEST_F(PacingTest, ARewardedVideoMarksItsPlaySecond)
{
    // The mark after a success must be exactly this second, while a failed video leaves it at 0.
    SetPlayed(777);
    CAnalyticsManager::RewardedVideoResult(false);
    EXPECT_EQ(Settings().lastRewardedVideo, 0u);
    CAnalyticsManager::RewardedVideoResult(true);
    EXPECT_EQ(Settings().lastRewardedVideo, 777u);
}

} // namespace

namespace {

// The local ad layer answering the pacing, its answers passed on as the
// shell's main-loop hand-over passes them.
class LocalAdsPacingTest : public PacingTest, public IAdMediationListener {
protected:
    void SetUp() override
    {
        PacingTest::SetUp();
        // Undoes the base fixture's setting: here the flag may turn true only when the ad layer
        // reports a load.
        GetAdState().bInterstitialLoaded = false;
        Settings().firstPlayTime = m_time.UnixTime() - 7 * 86400;
        Settings().interstitialDay = c_uToday;
        m_ads.SetListener(this);
        // Replaces the fake ad client with the real local layer. The social and rate prompt
        // clients are left null, as these tests do not need them.
        CAnalyticsManager::BindClients({&m_clients.analytics, &m_clients.attribution, nullptr, &m_ads, nullptr});
    }
    void Pump(u32 uMs)
    {
        // Time moves first, so an answer that falls due within uMs is delivered by this same call.
        m_time.AdvanceTick(uMs);
        m_ads.Pump();
    }
    void OnRewardedVideoAvailability(bool) override {}
    void OnRewardReceived(const char*, i32) override {}
    void OnRewardedVideoShowFailed() override {}
    // The manager reads this flag and does not ask the layer itself, so without this line a moment
    // would stay pending for good.
    void OnInterstitialLoaded() override { GetAdState().bInterstitialLoaded = true; }
    void OnInterstitialShown() override { CAnalyticsManager::InterstitialResult(true); }
    void OnInterstitialShowFailed() override { CAnalyticsManager::InterstitialResult(false); }
    // The result was already reported when the ad was shown, so closing must not report again.
    void OnInterstitialClosed() override {}

    CLocalAdMediation m_ads;
};

// Walks one ad through load, show and close, pumping the layer's own delay for each step, then
// asks for a second ad that is not there. The loaded flag is still set from the first, so the
// manager does try, and the layer answers with a failure.
TEST_F(LocalAdsPacingTest, AShownAdCountsAndAFailedOneDoesNot)
{
    SetPlayed(4000);
    m_ads.LoadInterstitial();
    CAnalyticsManager::SetMessageTag("furniturePlaced");
    CAnalyticsManager::UpdateInterstitials();
    EXPECT_TRUE(CAnalyticsManager::IsMomentPending()); // nothing loaded yet: kept
    Pump(CLocalAdMediation::c_uInterstitialLoadMs);
    CAnalyticsManager::UpdateInterstitials();
    Pump(CLocalAdMediation::c_uInterstitialShowMs);
    EXPECT_EQ(Settings().interstitialsToday, 1);
    EXPECT_FALSE(CAnalyticsManager::IsInterstitialInProgress());

    // The ad layer has no new one ready: the show fails and is not counted.
    m_time.AdvanceSeconds(200);
    Pump(CLocalAdMediation::c_uInterstitialCloseMs);
    CAnalyticsManager::SetMessageTag("groceriesPlaced");
    CAnalyticsManager::UpdateInterstitials();
    EXPECT_TRUE(CAnalyticsManager::IsInterstitialInProgress());
    // No time needs to pass, but the failure arrives only with a pump, not inside the show call.
    // That is why the attempt is still in progress one line earlier.
    Pump(0);
    EXPECT_FALSE(CAnalyticsManager::IsInterstitialInProgress());
    EXPECT_FALSE(CAnalyticsManager::IsMomentPending());
    EXPECT_EQ(Settings().interstitialsToday, 1);
    EXPECT_EQ(m_clients.EventNames(), std::vector<std::string>{"interstitial_shown"});
}

} // namespace
