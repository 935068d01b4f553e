#include "Achievements/Achievement.h"
#include "Achievements/AchievementStandin.h"

void CAchievement::AddProgress(i32 iAchievement, i32 n)
{
    if (iAchievement >= 0 && iAchievement < c_iNumAchievements)
        AchievementStandin::State().progress[iAchievement] += n;
}
