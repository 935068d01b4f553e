/*
 * Drives the rewarded video offer through its whole course: becoming available, blinking in, being
 * pressed, asking for consent, showing the video and crediting the reward. The offer is static and
 * reads the shared ad state, game clock, settings and furniture bar position, so the fixture sets
 * these before calling Init. The tests then play the part of the main loop and the scene, calling
 * Update, the mouse handlers and OnDialogClosed by hand. Recorded clients show which videos and
 * events went out.
 */
#include "AnalyticsFixture.h"
#include "Game/Bank.h"
#include "Game/GameClock.h"
#include "Inventory/FurnitureManager.h"
#include "Scenes/MainScene.h"
#include "Utils/RewardedVideoOffer.h"
#include "support/RecordingScreens.h"
#include "core/vyoEventHandler.h"
#include "toolkit/vyoDialog.h"

#include <algorithm>

namespace {

// Having shown this tip counts as being introduced, which lifts the 900 second wait: at 899 s the
// offer is available with it and not without it.
constexpr i32 c_iIntroTip = 2336;

class OfferTest : public AnalyticsTest {
protected:
    void SetUp() override
    {
        AnalyticsTest::SetUp();
        theMainScene::Create();
        CBank::Reset();
        // Past the 900 second limit, so that with a video ready the offer is available unless a
        // test changes something.
        SetGameSeconds(1000);
        GetAdState().bRewardedVideoAvailable = true;
        CRewardedVideoOffer::Init();
    }
    void TearDown() override
    {
        CloseDialogs();
        theMainScene::Destroy();
        AnalyticsTest::TearDown();
    }
    void SetGameSeconds(i64 iSeconds)
    {
        // The clock starts at elapsed time 0 and the time is then moved on, so the game's age is
        // iSeconds however often a test calls this.
        SetElapsed(0);
        CGameClock::Init(CGameClock::c_iNormalSpeed);
        SetElapsed(iSeconds);
    }
    // The offer's area: under the furniture bar, wherever the bar is.
    static vyoPoint TopLeft() { return vyoPoint(542, CFurnitureManager::GetInventoryBarY() + 112); }
    static vyoPoint BottomRight() { return vyoPoint(762, CFurnitureManager::GetInventoryBarY() + 154); }
    static vyoPoint Inside() { return vyoPoint(600, CFurnitureManager::GetInventoryBarY() + 130); }
    // A refused press ends the tap: the release is not sent, and the result is false.
    static bool Tap(vyoPoint pt) { return CRewardedVideoOffer::OnMouseDown(pt) && CRewardedVideoOffer::OnMouseUp(pt); }
    static vyoDialog* Top() { return theGameState::Instance()->GetTopDialog(); }
    // The open boxes are cancelled and updated until they leave the stack.
    static void CloseDialogs()
    {
        // Both loops are bounded, at most 8 boxes with 30 updates each, so a box that refuses to
        // close cannot hang the test run.
        for (i32 i = 0; i < 8 && Top(); ++i) {
            vyoDialog* pBox = Top();
            pBox->OnKey(eKey_Code, eKeyCode_Cancel, 0);
            for (i32 j = 0; j < 30 && Top() == pBox; ++j)
                pBox->DoUpdate();
        }
    }
    i32 Count(const char* szEvent) const
    {
        const auto& ev = m_clients.analytics.events;
        return (i32)std::count_if(ev.begin(), ev.end(), [&](const RecordedCall& c) { return c.name == szEvent; });
    }
};

struct AvailabilityCase {
    const char* szWhat;
    bool bReady;
    i64 iGameSeconds;
    i32 iTipDisplayed;
    bool bTipShowing;
    bool bAvailable;
};

TEST_F(OfferTest, AvailableWhenAVideoIsReadyAndTheGameIsOldEnoughOrIntroduced)
{
    const AvailabilityCase cases[] = {
        {"no video", false, 1000, -1, false, false},
        {"a video after 900 s", true, 900, -1, false, true},
        {"before 900 s", true, 899, -1, false, false},
        {"before 900 s, introduced", true, 899, c_iIntroTip, false, true},
        {"a tip on the screen", true, 1000, -1, true, false},
    };
    for (const AvailabilityCase& c : cases) {
        GetAdState().bRewardedVideoAvailable = c.bReady;
        SetGameSeconds(c.iGameSeconds);
        TipsForTests::OnlyShown(c.iTipDisplayed);
        ASSERT_TRUE(m_tip.Set(c.bTipShowing));
        EXPECT_EQ(CRewardedVideoOffer::OnMouseDown(Inside()), c.bAvailable) << c.szWhat;
        EXPECT_EQ(CRewardedVideoOffer::IsPressed(), c.bAvailable) << c.szWhat;
        // A release outside the area clears the press without opening the question, so the next
        // case starts unpressed.
        CRewardedVideoOffer::OnMouseUp(vyoPoint(0, 0));
    }
}

// Hidden first, then shown and hidden every 16 frames, three times shown,
// then shown for good.
TEST_F(OfferTest, TheIconBlinksInAndStays)
{
    struct Probe {
        // Counted from Init, not from the previous probe: going from the probe at 16 to the one at
        // 31 runs 15 more updates. The icon is shown from 16 to 31, from 48 to 63, and from 80 on.
        i32 iUpdates;
        bool bShown;
    };
    const Probe probes[] = {{1, false}, {15, false}, {16, true}, {31, true}, {32, false}, {48, true},
                            {64, false}, {80, true}, {96, true}, {200, true}, {5000, true}};
    i32 iDone = 0;
    for (const Probe& p : probes) {
        for (; iDone < p.iUpdates; ++iDone)
            CRewardedVideoOffer::Update();
        EXPECT_EQ(CRewardedVideoOffer::IsIconShown(), p.bShown) << "after " << p.iUpdates << " updates";
    }
    // Even an icon that has settled goes at the next update once no video is ready.
    GetAdState().bRewardedVideoAvailable = false;
    CRewardedVideoOffer::Update();
    EXPECT_FALSE(CRewardedVideoOffer::IsIconShown());
}

TEST_F(OfferTest, BecomingAvailableReportsThePromptOnce)
{
    GetAdState().bToReport = true;
    CRewardedVideoOffer::Update();
    // The first update sends the event and clears bToReport, so this one has nothing left to
    // report.
    CRewardedVideoOffer::Update();
    EXPECT_EQ(Count("ui_ad_prompt"), 1);
    EXPECT_FALSE(GetAdState().bToReport);
}

TEST_F(OfferTest, ThePressedAreaIncludesItsEdgesAndFollowsTheBar)
{
    // Both corners belong to the area: x from 542 to 762 is taken, while 541 and 763 are refused.
    // The corners are worked out from the bar's present position, as the bar may be elsewhere.
    const vyoPoint a = TopLeft(), b = BottomRight();
    const struct {
        vyoPoint pt;
        bool bTaken;
    } cases[] = {{a, true}, {b, true}, {vyoPoint(a.x - 1, a.y), false}, {vyoPoint(b.x + 1, b.y), false},
                 {vyoPoint(a.x, a.y - 1), false}, {vyoPoint(b.x, b.y + 1), false}};
    for (const auto& c : cases) {
        EXPECT_EQ(CRewardedVideoOffer::OnMouseDown(c.pt), c.bTaken) << c.pt.x << "," << c.pt.y;
        CRewardedVideoOffer::OnMouseUp(vyoPoint(0, 0));
    }
}

TEST_F(OfferTest, AReleaseOutsideIsTakenButStartsNothing)
{
    ASSERT_TRUE(CRewardedVideoOffer::OnMouseDown(Inside()));
    // The release is still taken, because the press was the offer's; otherwise the scene would
    // treat it as a touch of its own.
    EXPECT_TRUE(CRewardedVideoOffer::OnMouseUp(vyoPoint(10, 400)));
    EXPECT_FALSE(CRewardedVideoOffer::IsPressed());
    EXPECT_TRUE(m_clients.ads.videos.empty());
    EXPECT_EQ(Top(), nullptr);
    // A release without a press is not the offer's.
    EXPECT_FALSE(CRewardedVideoOffer::OnMouseUp(Inside()));
}

TEST_F(OfferTest, TheFirstTapAsksAndYesRemembersTheConsent)
{
    ASSERT_TRUE(Tap(Inside()));
    EXPECT_TRUE(m_clients.ads.videos.empty());
    vyoDialog* pQuestion = Top();
    ASSERT_NE(pQuestion, nullptr);
    // Answer 0 is the first button, "Yes!". The test reports it directly, so the box itself stays
    // on the stack.
    EXPECT_TRUE(CRewardedVideoOffer::OnDialogClosed(pQuestion, 0));
    ASSERT_EQ(m_clients.ads.videos.size(), 1u);
    EXPECT_EQ(m_clients.ads.videos[0], "DefaultRewardedVideo");
    EXPECT_EQ(Settings().rewardConfirmed, 1);
    // Without this the question would still be on top, and the check below that no new box opened
    // would fail.
    CloseDialogs();

    // From now on a tap shows the video at once.
    ASSERT_TRUE(Tap(Inside()));
    EXPECT_EQ(m_clients.ads.videos.size(), 2u);
    EXPECT_EQ(Top(), nullptr);
}

TEST_F(OfferTest, NoThanksShowsNothingAndAsksAgainNextTime)
{
    ASSERT_TRUE(Tap(Inside()));
    vyoDialog* pQuestion = Top();
    ASSERT_NE(pQuestion, nullptr);
    // Answer 1 is the second button, "No thanks".
    EXPECT_TRUE(CRewardedVideoOffer::OnDialogClosed(pQuestion, 1));
    EXPECT_TRUE(m_clients.ads.videos.empty());
    EXPECT_EQ(Settings().rewardConfirmed, 0);
    // Once forgotten, the same dialog is no longer the offer's.
    EXPECT_FALSE(CRewardedVideoOffer::OnDialogClosed(pQuestion, 0));
    // Answer 0 would have meant yes, but the question was already answered, so a late or repeated
    // close must not start a video.
    EXPECT_TRUE(m_clients.ads.videos.empty());
}

TEST_F(OfferTest, ARewardIsCreditedOnceSavedAndAnnounced)
{
    GetAdState().iPendingReward = 50;
    // The reward is checked as a difference, so the test does not depend on the balance a new bank
    // starts with.
    const f64 fBefore = CBank::GetBalance();
    CRewardedVideoOffer::Update();
    EXPECT_DOUBLE_EQ(CBank::GetBalance(), fBefore + 50);
    // Clearing the pending amount is what keeps the second update below from paying the 50 again.
    EXPECT_EQ(GetAdState().iPendingReward, 0);
    EXPECT_EQ(Count("ui_ad_viewed"), 1);
    // At least one save, since the exact number is not part of the rule.
    EXPECT_GE(m_clients.analytics.iSaves, 1);
    vyoDialog* pAward = Top();
    ASSERT_NE(pAward, nullptr);

    CRewardedVideoOffer::Update();
    EXPECT_DOUBLE_EQ(CBank::GetBalance(), fBefore + 50);
    EXPECT_EQ(Count("ui_ad_viewed"), 1);
    EXPECT_TRUE(CRewardedVideoOffer::OnDialogClosed(pAward, 0));
    EXPECT_FALSE(CRewardedVideoOffer::OnDialogClosed(pAward, 0));
}

// The offer asks through the screens interface: the question and the award
// are text boxes with their captions, and each box's answer comes back by
// the dialog the screens answered.
TEST_F(OfferTest, TheQuestionAndTheAwardAreBoxesOfTheScreens)
{
    // While this object lives it takes the place of the game's own screens, so boxes are recorded
    // instead of being put on the stack.
    RecordingScreens screens;
    ASSERT_TRUE(Tap(Inside()));
    ASSERT_EQ(screens.Count(RecordingScreens::eCall::TextBox), 1);
    // Copied rather than kept as a pointer into the recorder, because two more boxes are recorded
    // further down and the question's dialog is needed in between.
    const RecordingScreens::Call question = *screens.Last(RecordingScreens::eCall::TextBox);
    EXPECT_EQ(question.text, "Would you like to watch a video ad in return for some coins?");
    EXPECT_EQ(question.type, eBoxType_YesNo);
    EXPECT_EQ(question.frame, eBoxFrame_Orange);
    EXPECT_EQ(question.first, "Yes!");
    EXPECT_EQ(question.second, "No thanks");
    EXPECT_EQ(Top(), nullptr); // nothing reached the game's own screens

    // Only the question's own dialog is the offer's.
    EXPECT_FALSE(CRewardedVideoOffer::OnDialogClosed(screens.ShowTextBox(GameTextBox{}), 0));
    EXPECT_TRUE(m_clients.ads.videos.empty());
    EXPECT_TRUE(CRewardedVideoOffer::OnDialogClosed(question.pDialog, 0));
    EXPECT_EQ(m_clients.ads.videos.size(), 1u);

    GetAdState().iPendingReward = 30;
    CRewardedVideoOffer::Update();
    const RecordingScreens::Call* pAward = screens.Last(RecordingScreens::eCall::TextBox);
    // Three boxes by now: the question, the unrelated box opened above, and the award.
    ASSERT_EQ(screens.Count(RecordingScreens::eCall::TextBox), 3);
    EXPECT_EQ(pAward->text, "You have been awarded 30 coins!");
    EXPECT_EQ(pAward->type, eBoxType_Ok);
    EXPECT_EQ(pAward->first, "");
    EXPECT_TRUE(CRewardedVideoOffer::OnDialogClosed(pAward->pDialog, 0));
}

} // namespace
