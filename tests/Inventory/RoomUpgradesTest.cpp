// The room upgrades: each room's goal counts the upgrades owned for it, and
// the counters block is written but never read back.
#include "Inventory/RoomUpgrades.h"
#include "InventoryFixture.h"

#include <cstring>

namespace {

i32 Progress(i32 iAchievement) { return CAchievement::GetProgress(static_cast<AchievementId>(iAchievement)); }

void Buy(i32 iFirst, i32 iLast)
{
    for (i32 id = iFirst; id <= iLast; ++id)
        CInventory::MarkBought(id);
}

} // namespace

TEST_F(InventoryTest, CountTrackSetsTheRoomsGoalToItsUpgrades)
{
    Buy(246, 255); // all ten kitchen upgrades
    Buy(235, 245); // all eleven office upgrades
    Buy(256, 258); // three of the workshop's
    const struct {
        i32 track, count, achievement, progress;
    } cases[] = {
        {CRoomUpgrades::eTrack_Kitchen, 10, 54, 10},
        {CRoomUpgrades::eTrack_Office, 11, 55, 10}, // the goal counts ten at most
        {CRoomUpgrades::eTrack_Workshop, 3, 56, 3},
    };
    // The upgrade goal completes at its first step: each track is counted
    // on fresh goals, each with an earlier count of 3.
    for (const auto& c : cases) {
        CAchievement::Reset();
        CAchievement::AddProgress(static_cast<AchievementId>(c.achievement), 3); // an earlier count
        EXPECT_EQ(CRoomUpgrades::CountTrack(c.track), c.count) << c.track;
        EXPECT_EQ(Progress(c.achievement), c.progress) << c.track;
        EXPECT_EQ(Progress(53), 1) << "one step for a room with an upgrade";
    }
    // Counted again, the goal is set, not added to.
    EXPECT_EQ(CRoomUpgrades::CountTrack(CRoomUpgrades::eTrack_Workshop), 3);
    EXPECT_EQ(Progress(56), 3);
    CAchievement::Reset();
    for (i32 track : {-1, 3, 100})
        EXPECT_EQ(CRoomUpgrades::CountTrack(track), 0) << track;
    EXPECT_EQ(Progress(53), 0) << "other tracks change nothing";

    NewGame({0, 0, 0, 0, 0, 0});
    CAchievement::Reset();
    CAchievement::AddProgress(eAchievement_Bought10KitchenUpgrades, 3);
    EXPECT_EQ(CRoomUpgrades::CountTrack(CRoomUpgrades::eTrack_Kitchen), 0);
    EXPECT_EQ(Progress(54), 0);
    EXPECT_EQ(Progress(53), 0) << "no step without an upgrade";
}

TEST(RoomUpgradesBlock, CountersAreWrittenAndNeverRead)
{
    CRoomUpgrades::Reset();
    u8 block[CRoomUpgrades::c_uRecordSize];
    std::memset(block, 0xEE, sizeof block);
    ASSERT_TRUE(CRoomUpgrades::Save(block));
    const u8 want[12] = {1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0};
    EXPECT_EQ(std::memcmp(block, want, sizeof want), 0);
    u8 garbage[CRoomUpgrades::c_uRecordSize];
    std::memset(garbage, 0xFF, sizeof garbage);
    EXPECT_TRUE(CRoomUpgrades::Load(garbage));
    ASSERT_TRUE(CRoomUpgrades::Save(block));
    EXPECT_EQ(std::memcmp(block, want, sizeof want), 0);
}
