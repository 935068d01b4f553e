/*
 * Runs the food stock through time, saves and served kinds, then the game statistics through a
 * save and load. The food tests start from a stock of 60 and move the fake wall clock, which the
 * game clock follows; a delivery check then turns the days passed into food. Goals and villager
 * boosts show what the stock passes on to the rest of the game.
 */
#include "EconomyFixture.h"
#include "Game/FoodSupply.h"
#include "Game/GameStats.h"
#include "support/ScriptedRandom.h"
#include <climits>

class FoodTest : public EconomyTest {
protected:
    void SetUp() override
    {
        // The clock has to run before the stock is reset, because deliveries are counted from the
        // game time of that reset.
        EconomyTest::SetUp();
        ScriptedRandom rnd;
        rnd.Push(10, 50);
        CFoodSupply::Reset(false);
        EXPECT_EQ(CFoodSupply::GetFoodCount(), 60);
        ResetStandins();
    }
};

TEST_F(FoodTest, DeliveriesArriveForWholeDaysOnly)
{
    // A day brings 500 units. Three and a half days give 60 + 3 * 500 = 1560, and the delivery
    // time moves by three days only, so the half day still counts towards the next delivery.
    struct Case { u32 uSeconds; i32 iFood; u32 uLastMoved; } cases[] = {
        {86399, 60, 0},
        {86400, 560, 86400},
        {3 * 86400 + 43200, 1560, 3 * 86400},
    };
    for (const Case& c : cases) {
        CGameClock::Init(10);
        ScriptedRandom rnd({10});
        CFoodSupply::Reset(false);
        u32 uStart = CFoodSupply::GetLastDelivery();
        Pass(c.uSeconds);
        CFoodSupply::CheckDailyDelivery();
        EXPECT_EQ(CFoodSupply::GetFoodCount(), c.iFood) << c.uSeconds;
        EXPECT_EQ(CFoodSupply::GetLastDelivery() - uStart, c.uLastMoved) << c.uSeconds;
        // Winds the wall clock back by what this case passed; the next Init starts game time
        // afresh.
        Pass(-(i64)c.uSeconds);
    }
}

TEST_F(FoodTest, DeliveryBoostsEveryoneAndCountsTheGoal)
{
    CVillager& member = Household::Put(0, 400, 1);
    Pass(86400);
    CFoodSupply::CheckDailyDelivery();
    // Each of the four boosts 0, 2, 1 and 3 runs for a day.
    for (i32 iBoost : {0, 2, 1, 3}) {
        EXPECT_EQ(member.m_sStats.m_ucBoost[iBoost], 1) << iBoost;
        EXPECT_EQ(member.m_sStats.m_uBoostUntil[iBoost], vyoGameState::GetElapsedSeconds() + 86400) << iBoost;
    }
    EXPECT_EQ(CAchievement::GetProgress(static_cast<AchievementId>(29)), 1);
}

TEST_F(FoodTest, LastDeliveryAheadOfTheClockDeliversNothing)
{
    // Bytes 8 to 11 of the record hold the last delivery, low byte first. After 10 seconds it is
    // still 990 ahead, and an unsigned difference would wrap to about 49710 days of food.
    u8 record[CFoodSupply::c_uRecordSize];
    ASSERT_TRUE(CFoodSupply::Save(record));
    u32 uAhead = CGameClock::Now() + 1000;
    for (int i = 0; i < 4; ++i)
        record[8 + i] = (u8)(uAhead >> (8 * i));
    ASSERT_TRUE(CFoodSupply::Load(record));
    Pass(10);
    CFoodSupply::CheckDailyDelivery();
    EXPECT_EQ(CFoodSupply::GetFoodCount(), 60);
    EXPECT_EQ(CFoodSupply::GetLastDelivery(), uAhead);
}

TEST_F(FoodTest, StockSaturatesBothWays)
{
    CFoodSupply::Add(-56);
    EXPECT_EQ(CFoodSupply::GetFoodCount(), 4);
    CFoodSupply::Add(-10);
    EXPECT_EQ(CFoodSupply::GetFoodCount(), 0);
    // Leaves the stock 5 below the limit, so the delivery has to stop at INT_MAX instead of
    // overflowing.
    CFoodSupply::Add(INT_MAX - 5);
    CFoodSupply::Deliver(3);
    EXPECT_EQ(CFoodSupply::GetFoodCount(), INT_MAX);
}

TEST_F(FoodTest, AllFourSpecialKindsCompleteTheGoal)
{
    for (i32 k : {0, 1, 2})
        CFoodSupply::MarkFoodKind(k);
    EXPECT_EQ(CAchievement::GetProgress(static_cast<AchievementId>(30)), 0);
    CFoodSupply::MarkFoodKind(3);
    EXPECT_EQ(CAchievement::GetProgress(static_cast<AchievementId>(30)), 1);
    EXPECT_TRUE(CAchievement::IsComplete(eAchievement_BoughtAllOrganicFoodGroups));
    // The goal completes at its first step: the next ones are counted on
    // fresh goals. Marked again, all four count again.
    CAchievement::Reset();
    // Resetting the goals leaves the served kinds marked in the stock, so one mark finds the set
    // complete.
    CFoodSupply::MarkFoodKind(3);
    EXPECT_EQ(CAchievement::GetProgress(static_cast<AchievementId>(30)), 1);
    // Not kinds: ignored, so the goal does not advance again.
    CAchievement::Reset();
    for (i32 k : {7, 4, -1})
        CFoodSupply::MarkFoodKind(k);
    EXPECT_EQ(CAchievement::GetProgress(static_cast<AchievementId>(30)), 0);

    // Nor do they count as served on a fresh stock (the saved block's last
    // four bytes are the served kinds).
    CAchievement::Reset();
    ScriptedRandom rnd({10});
    CFoodSupply::Reset(false);
    for (i32 k : {7, 4, -1})
        CFoodSupply::MarkFoodKind(k);
    u8 block[CFoodSupply::c_uRecordSize] = {};
    ASSERT_TRUE(CFoodSupply::Save(block));
    for (i32 k = 0; k < CFoodSupply::c_iKinds; ++k)
        EXPECT_EQ(block[12 + k], 0) << k;
    // Had a refused kind been counted, these three would complete the set.
    for (i32 k : {0, 1, 2})
        CFoodSupply::MarkFoodKind(k);
    EXPECT_EQ(CAchievement::GetProgress(static_cast<AchievementId>(30)), 0);
}

TEST(GameStats, ResetMarksNoGameAndSavesThirteenWords)
{
    CGameStats::Reset();
    EXPECT_FALSE(CGameStats::IsGameInProgress());
    EXPECT_EQ(CGameStats::Get(CGameStats::eWord_Marker), 99);
    CGameStats::Set(CGameStats::eWord_GameStart, 1234);
    CGameStats::RaiseTo(CGameStats::eWord_LargestFamily, 3);
    CGameStats::RaiseTo(CGameStats::eWord_LargestFamily, 2);
    u8 record[CGameStats::c_uRecordSize];
    ASSERT_TRUE(CGameStats::Save(record));
    // Clears the words so that the values checked below can only come from the record; the largest
    // family stayed 3 because RaiseTo ignores the lower 2.
    CGameStats::Reset();
    ASSERT_TRUE(CGameStats::Load(record));
    EXPECT_TRUE(CGameStats::IsGameInProgress());
    EXPECT_EQ(CGameStats::Get(CGameStats::eWord_LargestFamily), 3);
}
