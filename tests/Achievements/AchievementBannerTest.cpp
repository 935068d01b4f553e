// The banner of a completed goal: announced with the gong, its reward and
// sparkles, shown for 107 updates while fading over its last second, then
// the next queued goal.
#include "Achievements/Achievement.h"
#include "Game/Bank.h"
#include "Game/GameClock.h"
#include "Game/theGameState.h"
#include "Utils/SoundBank.h"
#include "Utils/SoundIds.h"
#include "Villagers/FloatingAnim.h"
#include "support/FakeTime.h"
#include "support/RecordingClients.h"
#include "support/ScriptedRandom.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// The goals, effects, bank and sound record are static state that outlives a test, so each test
// starts and ends with a reset.
class AchievementBannerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        theGameState::Destroy();
        CGameClock::Init(CGameClock::c_iNormalSpeed);
        CAchievement::Reset();
        CFloatingAnim::Reset();
        CBank::Reset();
        CSoundBank::ClearPlayRecord();
    }
    void TearDown() override
    {
        CAchievement::Reset();
        CFloatingAnim::Reset();
        theGameState::Destroy();
    }

    // The draws of one announcement: the sparkles' offsets, x then y.
    static void ScriptSparkles(ScriptedRandom& rnd, const std::vector<vyoPoint>& offsets)
    {
        for (const vyoPoint& d : offsets) {
            rnd.Push(d.x, 233);
            rnd.Push(d.y, 60);
        }
    }
    // Collected in slot order, so comparing the result also checks the order in which the sparkles
    // were made.
    static std::vector<vyoPoint> Sparkles()
    {
        std::vector<vyoPoint> points;
        for (i32 i = 0; i < FloatingAnim_c_iNumSlots; ++i) {
            const CFloatingEffect& e = CFloatingAnim::GetEffect(i);
            if (e.kind == eEffect_CoinSparkle && e.layer == FloatingAnim_c_iScreenLayer)
                points.push_back(e.pt);
        }
        return points;
    }

    FakeTime m_time;
    RecordingClients m_clients;
};

// Nine offsets, three for each of three steps of 233 across. They include both ends of the ranges,
// 0 and 232 for x, 0 and 59 for y.
const std::vector<vyoPoint> c_offsets = {{0, 0}, {232, 59}, {100, 30}, {5, 1}, {6, 2}, {7, 3}, {231, 58}, {1, 57}, {50, 0}};

} // namespace

// Follows two queued goals through one whole banner and into the next, checking that the reward is
// paid on the first update only.
TEST_F(AchievementBannerTest, TheBannerPaysOnceShowsFor107UpdatesThenTheNextFollows)
{
    ScriptedRandom rnd;
    CAchievement::UpdateBanner();
    EXPECT_FALSE(CAchievement::IsBannerShowing()) << "nothing queued";
    CAchievement::SetComplete(eAchievement_HadBaby);     // 25 coins
    CAchievement::SetComplete(eAchievement_MarriedRich); // 50
    ASSERT_EQ(CAchievement::GetQueued(0), eAchievement_HadBaby);

    // The draws must be queued before the update that announces the goal, since the sparkles are
    // placed there.
    ScriptSparkles(rnd, c_offsets);
    CAchievement::UpdateBanner();
    EXPECT_TRUE(CAchievement::IsBannerShowing());
    EXPECT_EQ(CSoundBank::GetLastPlayed(), eSound_Coin) << "the reward's coin sound after the gong";
    EXPECT_EQ(CBank::GetBalance(), 25.0);
    for (i32 id = 0; id <= 3; ++id)
        EXPECT_EQ(CAchievement::GetProgress(static_cast<AchievementId>(id)), 0) << "the reward is no earning: " << id;
    std::vector<vyoPoint> want;
    // Every third sparkle moves the base on by 233. For k = 4 the offset is {6, 2}, giving x = 51
    // + 233 + 6 = 290 and y = 372.
    for (size_t k = 0; k < c_offsets.size(); ++k)
        want.push_back(vyoPoint(51 + (i32)(k / 3) * 233 + c_offsets[k].x, 370 + c_offsets[k].y));
    EXPECT_EQ(Sparkles(), want);
    // All 18 scripted values were used, two for each sparkle.
    EXPECT_EQ(rnd.Remaining(), 0u);

    // Shown for 107 updates in all, nothing paid again.
    CSoundBank::ClearPlayRecord();
    // Starts at 2 because the announcing update above was the first.
    for (i32 i = 2; i <= 107; ++i) {
        CAchievement::UpdateBanner();
        ASSERT_TRUE(CAchievement::IsBannerShowing()) << i;
        ASSERT_EQ(CAchievement::GetQueued(0), eAchievement_HadBaby) << i;
    }
    EXPECT_EQ(CSoundBank::GetPlayCount(), 0);
    EXPECT_EQ(CBank::GetBalance(), 25.0);
    // This update only removes the finished goal, leaving the next at the front; its announcement,
    // reward and sparkles wait for one more update.
    CAchievement::UpdateBanner();
    EXPECT_FALSE(CAchievement::IsBannerShowing()) << "the 108th update ends it";
    EXPECT_EQ(CAchievement::GetQueued(0), eAchievement_MarriedRich);
    EXPECT_EQ(CAchievement::GetQueued(1), -1);

    ScriptSparkles(rnd, c_offsets);
    CAchievement::UpdateBanner();
    EXPECT_TRUE(CAchievement::IsBannerShowing());
    // The second goal's 50 coins on top of the first 25.
    EXPECT_EQ(CBank::GetBalance(), 75.0);
    EXPECT_EQ(CSoundBank::GetPlayCount(), 2) << "the gong and the coins";
}

// With the coin sound silenced, the gong is the only sound left to record, which shows that it is
// played apart from the reward.
TEST_F(AchievementBannerTest, TheGongSoundsBeforeTheReward)
{
    ScriptedRandom rnd;
    // Sparkle positions do not matter here, so every draw may give 0.
    rnd.SetFallback(0);
    CAchievement::SetComplete(eAchievement_HadBaby);
    // Cleared after the goal is completed, so only sounds from the update are counted.
    CSoundBank::ClearPlayRecord();
    theGameState::SetSilent(true); // the bank's coin sound is left out
    CAchievement::UpdateBanner();
    theGameState::SetSilent(false);
    EXPECT_EQ(CSoundBank::GetLastPlayed(), eSound_Gong);
    EXPECT_EQ(CSoundBank::GetPlayCount(), 1);
}

// The alpha is the time left divided by 1000, held to 0..1: at clock 2501 with end 3500, 999 are
// left, giving 0.999. A clock past the end gives 0, not a negative alpha.
TEST_F(AchievementBannerTest, TheBannerFadesOverItsLastSecond)
{
    const struct {
        u32 uEnd, uClock;
        f32 fAlpha;
    } cases[] = {
        {3500, 0, 1.0f}, {3500, 2500, 1.0f}, {3500, 2501, 0.999f}, {3500, 3000, 0.5f}, {3500, 3500, 0.0f}, {3500, 3531, 0.0f},
    };
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(CAchievement::BannerAlpha(c.uEnd, c.uClock), c.fAlpha) << c.uClock;
}

TEST_F(AchievementBannerTest, OnTheWideLayoutTheBannerStartsAtTheCentringOffset)
{
    // Must be set before the update, which fixes the sparkle positions.
    theGameState::Instance()->SetWideScreen();
    ScriptedRandom rnd;
    ScriptSparkles(rnd, c_offsets);
    CAchievement::SetComplete(eAchievement_HadBaby);
    CAchievement::UpdateBanner();
    const std::vector<vyoPoint> points = Sparkles();
    // An assertion rather than an expectation, so a short list stops the test before points[8] is
    // read.
    ASSERT_EQ(points.size(), 9u);
    EXPECT_EQ(points[0], vyoPoint(51 + 133, 370));
    // The offset of 133 shifts x only. The last sparkle lies in the third group: 51 + 133 + 466 +
    // 50 = 700, with y still 370.
    EXPECT_EQ(points[8], vyoPoint(51 + 133 + 2 * 233 + 50, 370));
}
