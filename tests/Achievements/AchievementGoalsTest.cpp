// The goals: progress and completion, the goals that count completions,
// the banner queue, and the saved block.
#include "Achievements/Achievement.h"
#include "Game/GameClock.h"
#include "Game/RecordBlocks.h"
#include "core/vyoLog.h"
#include "support/FakeTime.h"
#include "support/RecordingClients.h"
#include "support/TempFolders.h"

#include <gtest/gtest.h>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Exercises the static CAchievement calls, comparing progress, completion, queued banners,
// analytics events and saved bytes with values worked out by hand. The achievement state is shared
// by the whole process, so the fixture clears it before and after each test. Its members stand in
// for the time source and the outside clients, and the helpers cast plain numbers to ids, complete
// runs of goals and read the banner queue back. The save tests go further down and edit single
// bytes of a block, where a record takes 12 bytes and record n starts at byte 12 * n.
class AchievementGoalsTest : public ::testing::Test {
protected:
    // The fixture's members are constructed before SetUp runs, so the fake time already exists
    // when the clock is initialised.
    void SetUp() override
    {
        CGameClock::Init(CGameClock::c_iNormalSpeed);
        CAchievement::Reset();
    }
    void TearDown() override { CAchievement::Reset(); }

    // Reads the queue from its front and stops at the first negative entry, which marks the end;
    // the bound on i ends the loop when all goals are queued.
    static std::vector<i32> Queue()
    {
        std::vector<i32> ids;
        for (i32 i = 0; i < CAchievement::c_iNumGoals && CAchievement::GetQueued(i) >= 0; ++i)
            ids.push_back(CAchievement::GetQueued(i));
        return ids;
    }
    // The cast lets a test pass numbers that are no goal, such as -1.
    static AchievementId Id(i32 i) { return static_cast<AchievementId>(i); }
    // Both ends are included: Complete(0, 8) completes nine goals.
    static void Complete(i32 iFirst, i32 iLast)
    {
        for (i32 i = iFirst; i <= iLast; ++i)
            CAchievement::SetComplete(Id(i));
    }
    // Writes the low byte first, the order the saved block uses, whatever the byte order of the
    // machine.
    static void PutU32(u8* p, u32 v)
    {
        for (int i = 0; i < 4; ++i)
            p[i] = (u8)(v >> (8 * i));
    }
    static i32 I32At(const u8* p) { return (i32)((u32)p[0] | (u32)p[1] << 8 | (u32)p[2] << 16 | (u32)p[3] << 24); }

    FakeTime m_time;
    RecordingClients m_clients;
};

} // namespace

TEST_F(AchievementGoalsTest, ProgressCompletesOnceAndOnlyGoalsMove)
{
    struct Case {
        i32 goal, progress, n;
        bool bDone;
        i32 iProgress, iQueued;
    } cases[] = {
        {eAchievement_Earned100Coins, 0, 150, true, 150, 1},     // past the target in one call
        {eAchievement_Earned100Coins, 100, 50, true, 100, 1},    // a done goal does not move
        {eAchievement_Earned1000Coins, 400, 599, false, 999, 0}, // one short
        {eAchievement_Earned1000Coins, 400, 600, true, 1000, 1}, // exactly there
        {eAchievement_HadFourChildren, 3, -3, false, 0, 0},
        {eAchievement_Earned100000Coins, INT32_MIN + 5, -10, false, INT32_MIN, 0}, // no wrap past the target
        {-1, 0, 5, false, 0, 0},
        {CAchievement::c_iNumGoals, 0, 5, false, 0, 0},
        {CAchievement::c_iNumRecords - 1, 0, 5, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("goal " + std::to_string(c.goal) + " from " + std::to_string(c.progress) + " by " +
                     std::to_string(c.n));
        CAchievement::Reset();
        // The first call only brings the goal to its starting progress, and it may already
        // complete it: with 100 of 100 coins the goal is done here, so the 50 that follow leave it
        // at 100.
        CAchievement::AddProgress(Id(c.goal), c.progress);
        CAchievement::AddProgress(Id(c.goal), c.n);
        EXPECT_EQ(CAchievement::IsComplete(Id(c.goal)), c.bDone);
        EXPECT_EQ(CAchievement::GetProgress(Id(c.goal)), c.iProgress);
        // One completion also moves the counting goals to 1, but that is below their targets, so a
        // single banner is queued.
        EXPECT_EQ((i32)Queue().size(), c.iQueued);
    }
}

TEST_F(AchievementGoalsTest, IdsOutsideTheGoalsDoNothingAndAreLoggedOnceEach)
{
    TempFolders folders;
    vyoLog::Destroy();
    // The last of these ids has a record in the block but is no goal, so it must be refused like
    // the two others.
    for (i32 id : {-1, CAchievement::c_iNumGoals, CAchievement::c_iNumRecords - 1}) {
        SCOPED_TRACE(id);
        EXPECT_FALSE(CAchievement::AddProgress(Id(id), 1000));
        EXPECT_FALSE(CAchievement::SetComplete(Id(id)));
        EXPECT_FALSE(CAchievement::ResetProgress(Id(id)));
        EXPECT_FALSE(CAchievement::ClearProgress(Id(id)));
        EXPECT_FALSE(CAchievement::IsComplete(Id(id)));
    }
    EXPECT_TRUE(Queue().empty());
    u8 block[CAchievement::c_uBlockSize];
    ASSERT_TRUE(CAchievement::Save(block));
    for (u8 b : block)
        ASSERT_EQ(b, 0) << "no record was written";
    vyoLog::Destroy();
    const std::string log = folders.ReadFile("vyoLog.txt");
    size_t n = 0;
    for (size_t at = log.find("no goal"); at != std::string::npos; at = log.find("no goal", at + 1))
        ++n;
    // Three ids times five refused calls give 15 messages.
    EXPECT_EQ(n, 15u) << log;
}

TEST_F(AchievementGoalsTest, EveryCompletionCountsTowardsTheCountingGoals)
{
    Complete(0, 8);
    EXPECT_EQ(CAchievement::GetProgress(eAchievement_Completed10Goals), 9);
    EXPECT_EQ(CAchievement::GetProgress(eAchievement_Completed25Goals), 9);
    Complete(9, 9);
    // The tenth completes goal 90, whose own completion counts too.
    EXPECT_TRUE(CAchievement::IsComplete(eAchievement_Completed10Goals));
    // Ten completions from the loop and that of goal 90 make 11.
    EXPECT_EQ(CAchievement::GetProgress(eAchievement_Completed25Goals), 11);
    EXPECT_EQ(CAchievement::GetProgress(eAchievement_Completed50Goals), 11);
    EXPECT_EQ(Queue(), (std::vector<i32>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 90}));
    // Only the counting goals are reported, by their titles.
    ASSERT_EQ(m_clients.EventNames(), (std::vector<std::string>{"achievement"}));
    // Eleven goals are done, yet goal 90 alone sent an event.
    EXPECT_EQ(m_clients.analytics.events[0].params.at("name"), "Overachiever");

    // The insect collection counts for the collecting goal; that goal's own
    // completion does not.
    CAchievement::SetComplete(eAchievement_CollectedInsects);
    EXPECT_EQ(CAchievement::GetProgress(eAchievement_CompletedCollectingGoals), 1);
    CAchievement::SetComplete(eAchievement_CompletedCollectingGoals);
    // Completing a goal directly does not raise its progress to the target: it stays at 1.
    EXPECT_EQ(CAchievement::GetProgress(eAchievement_CompletedCollectingGoals), 1);
    // A done goal is never reset for a recount.
    CAchievement::ResetProgress(eAchievement_Completed10Goals);
    // The progress is 10 and not 11, because goal 90 was already done when its own completion was
    // counted.
    EXPECT_EQ(CAchievement::GetProgress(eAchievement_Completed10Goals), 10);
    CAchievement::ClearProgress(eAchievement_Completed25Goals);
    EXPECT_EQ(CAchievement::GetProgress(eAchievement_Completed25Goals), 0);
}

TEST_F(AchievementGoalsTest, TheCollectingGoalCompletesWithItsThirteenGoals)
{
    Complete(eAchievement_CollectedInsects, eAchievement_Sold15Rare); // 74-83, with the master collector 77
    Complete(eAchievement_BuiltPterodactylSkeleton, eAchievement_CollectedOrnaments - 1);
    // Goals 74-83 give ten and goals 93 and 94 two more, so the ornaments are the thirteenth.
    EXPECT_EQ(CAchievement::GetProgress(eAchievement_CompletedCollectingGoals), 12);
    EXPECT_FALSE(CAchievement::IsComplete(eAchievement_CompletedCollectingGoals));
    CAchievement::SetComplete(eAchievement_CollectedOrnaments);
    EXPECT_TRUE(CAchievement::IsComplete(eAchievement_CompletedCollectingGoals));
    EXPECT_EQ(Queue().back(), eAchievement_CompletedCollectingGoals);
}

TEST_F(AchievementGoalsTest, AllNinetySixQueueTheirBannersInCompletionOrder)
{
    // The loop also reaches 90-92, which are done by then, and completing them again must not
    // queue a second banner.
    Complete(0, CAchievement::c_iNumGoals - 1);
    std::vector<i32> want;
    const auto run = [&want](i32 iFirst, i32 iLast) {
        for (i32 i = iFirst; i <= iLast; ++i)
            want.push_back(i);
    };
    run(0, 9);
    want.push_back(90); // the 11th completion
    // 14 more completions after the 11th reach 25, the target of goal 91.
    run(10, 23);
    want.push_back(91); // the 26th
    // 24 more after the 26th reach 50, the target of goal 92.
    run(24, 47);
    want.push_back(92); // the 51st
    run(48, 89);
    // The collecting goal has its turn in the loop before 93-95, so its thirteenth goal does not
    // queue it again.
    run(93, 95);
    EXPECT_EQ(Queue(), want);
    EXPECT_EQ(m_clients.EventNames(), (std::vector<std::string>{"achievement", "achievement", "achievement"}));
}

TEST_F(AchievementGoalsTest, SaveWritesEveryRecordByteForByte)
{
    m_time.AdvanceSeconds(5000);
    // The fake time stands still from here on, so this is also the time stamped on the goal
    // completed below.
    const u32 uNow = CGameClock::Now();
    CAchievement::AddProgress(eAchievement_Earned1000Coins, 0x01020304);
    CAchievement::AddProgress(eAchievement_HadSixChildren, 5);
    // The four extra bytes keep their 0xAA unless Save writes too far.
    u8 buffer[CAchievement::c_uBlockSize + 4];
    std::memset(buffer, 0xAA, sizeof buffer);
    ASSERT_TRUE(CAchievement::Save(buffer));
    u8 want[CAchievement::c_uBlockSize] = {};
    // A record holds the done byte, three bytes of padding, the progress and the completion time,
    // both low byte first. Progress 0x01020304 is therefore stored as 4, 3, 2, 1.
    const u8 goal1[12] = {1, 0, 0, 0, 4, 3, 2, 1, (u8)uNow, (u8)(uNow >> 8), (u8)(uNow >> 16), (u8)(uNow >> 24)};
    std::memcpy(want + 12 * 1, goal1, 12);
    // This goal is not complete, so only its progress is set and its time stays 0.
    want[12 * 13 + 4] = 5;
    // Goals 90-92 count the completion of goal 1.
    for (i32 id : {90, 91, 92})
        want[12 * id + 4] = 1;
    EXPECT_EQ(std::memcmp(buffer, want, sizeof want), 0);
    for (u32 i = CAchievement::c_uBlockSize; i < sizeof buffer; ++i)
        EXPECT_EQ(buffer[i], 0xAA) << "nothing past the block";
    EXPECT_EQ(GetRecordBlock(eBlock_Achievements).uOffset, 352u);
    // 3516 bytes are 293 records of 12 bytes, numbered 0 to 292.
    EXPECT_EQ(GetRecordBlock(eBlock_Achievements).uSize, 3516u);
}

TEST_F(AchievementGoalsTest, LoadRepairsWhatNoGameWritesAndEmptiesTheQueue)
{
    CAchievement::SetComplete(eAchievement_HadBaby);
    ASSERT_EQ(Queue(), (std::vector<i32>{9}));
    u8 block[CAchievement::c_uBlockSize];
    ASSERT_TRUE(CAchievement::Save(block));
    block[12 * 2] = 2;                   // a done byte beyond 1
    block[12 * 3 + 1] = 0x55;            // padding
    PutU32(block + 12 * 4 + 4, (u32)-7); // negative progress
    // Record 95 is the last goal's; with nothing set in the records after it, the block is read as
    // the current layout and the 3 survives.
    PutU32(block + 12 * 95 + 4, 3);      // the ornaments, kept in the current layout
    // Check accepts these odd values, as it is Load that repairs them.
    ASSERT_TRUE(CAchievement::Check(block));
    ASSERT_TRUE(CAchievement::Load(block));
    EXPECT_TRUE(Queue().empty()) << "a goal not yet announced loses its banner";
    // A banner still waiting would be able to show now, so this tests more than the queue's own
    // answer.
    CAchievement::UpdateBanner();
    EXPECT_FALSE(CAchievement::IsBannerShowing());
    EXPECT_TRUE(CAchievement::IsComplete(eAchievement_HadBaby));
    EXPECT_TRUE(CAchievement::IsComplete(eAchievement_Earned10000Coins));
    EXPECT_EQ(CAchievement::GetProgress(eAchievement_Had10Events), 0);
    EXPECT_EQ(CAchievement::GetProgress(eAchievement_CollectedOrnaments), 3);
    u8 again[CAchievement::c_uBlockSize];
    ASSERT_TRUE(CAchievement::Save(again));
    // The repaired values are what the next save writes, so the odd bytes do not come back.
    EXPECT_EQ(again[12 * 2], 1);
    EXPECT_EQ(again[12 * 3 + 1], 0);
    EXPECT_EQ(I32At(again + 12 * 4 + 4), 0);
}

// Something set in a record past the last goal, 96 to 292, marks the older layout. Records from 93
// on are then cleared on loading, while those before keep their values.
TEST_F(AchievementGoalsTest, ABlockOfTheOlderLayoutLosesTheRecordsFromTheSkeletonOn)
{
    struct Case {
        // The rows try the first record past the goals, one in the middle and the very last, by
        // done byte or by progress. A negative progress and a done byte of 7 must count as set
        // too, so the layout has to be judged before such values are repaired.
        u32 uRecord, uByte, uValue;
    } cases[] = {{96, 0, 1}, {150, 4, 9}, {292, 4, (u32)-1}, {292, 0, 7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.uRecord) + " byte " + std::to_string(c.uByte));
        u8 block[CAchievement::c_uBlockSize] = {};
        block[12 * 50] = 1;                 // a goal before the skeleton stays done
        PutU32(block + 12 * 60 + 4, 4);     // and its progress stays
        block[12 * 93] = 1;                 // the pterodactyl
        PutU32(block + 12 * 94 + 4, 6);     // bottle caps
        PutU32(block + 12 * c.uRecord + c.uByte, c.uValue);
        ASSERT_TRUE(CAchievement::Load(block));
        EXPECT_TRUE(CAchievement::IsComplete(Id(50)));
        EXPECT_EQ(CAchievement::GetProgress(Id(60)), 4);
        EXPECT_FALSE(CAchievement::IsComplete(eAchievement_BuiltPterodactylSkeleton));
        EXPECT_EQ(CAchievement::GetProgress(eAchievement_CollectedBottleCaps), 0);
        u8 again[CAchievement::c_uBlockSize];
        ASSERT_TRUE(CAchievement::Save(again));
        // Steps through the records from 93 to the end of the block, including the one that gave
        // the older layout away, and looks at the done byte and the progress of each.
        for (u32 i = 12 * 93; i < CAchievement::c_uBlockSize; i += 12)
            ASSERT_TRUE(again[i] == 0 && I32At(again + i + 4) == 0) << "record " << i / 12;
    }
}
