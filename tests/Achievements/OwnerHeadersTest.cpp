// The achievements before they exist keep the progress they are given and
// never complete.
#include "Achievements/Achievement.h"
#include "Achievements/AchievementStandin.h"

#include <gtest/gtest.h>

TEST(AchievementsOwnerHeaders, ProgressIsKeptButNothingCompletes)
{
    AchievementStandin::Reset();
    CAchievement::AddProgress(eAchievement_BoughtRoomUpgrade, 10);
    CAchievement::AddProgress(eAchievement_BoughtRoomUpgrade, 1);
    // Ids outside the table are ignored.
    CAchievement::AddProgress(static_cast<AchievementId>(-1), 5);
    CAchievement::AddProgress(static_cast<AchievementId>(CAchievement::c_iNumRecords), 5);
    EXPECT_EQ(AchievementStandin::State().progress[53], 11);
    EXPECT_FALSE(CAchievement::IsComplete(eAchievement_BoughtRoomUpgrade));
    AchievementStandin::Reset();
}
