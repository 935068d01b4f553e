// The achievements before they exist keep the progress they are given and
// never complete.
#include "Achievements/Achievement.h"
#include "Achievements/AchievementStandin.h"

#include <gtest/gtest.h>

TEST(AchievementsOwnerHeaders, ProgressIsKeptButNothingCompletes)
{
    AchievementStandin::Reset();
    CAchievement::AddProgress(53, 10);
    CAchievement::AddProgress(53, 1);
    // Ids outside the table are ignored.
    CAchievement::AddProgress(-1, 5);
    CAchievement::AddProgress(CAchievement::c_iNumAchievements, 5);
    EXPECT_EQ(AchievementStandin::State().progress[53], 11);
    EXPECT_FALSE(CAchievement::IsComplete(53));
    AchievementStandin::Reset();
}
