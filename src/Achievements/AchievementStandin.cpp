// Until the achievements exist they only keep the progress they are given,
// which a reset of the progress sets back to 0, and the ones completed
// outright; progress completes none. Their record block is kept as loaded
// by the record-block table, which these hooks are not in yet.
#include "Achievements/Achievement.h"
#include "Achievements/AchievementStandin.h"

void CAchievement::Reset() {}
bool CAchievement::Load(const u8*) { return true; }
bool CAchievement::Save(u8*) { return true; }

void CAchievement::AddProgress(i32 iAchievement, i32 n)
{
    if (iAchievement >= 0 && iAchievement < c_iNumAchievements)
        AchievementStandin::State().progress[iAchievement] += n;
}

void CAchievement::ResetProgress(i32 iAchievement)
{
    if (iAchievement >= 0 && iAchievement < c_iNumAchievements)
        AchievementStandin::State().progress[iAchievement] = 0;
}

void CAchievement::ClearProgress(i32 iAchievement) { ResetProgress(iAchievement); }
void CAchievement::SetComplete(i32 iAchievement)
{
    if (iAchievement >= 0 && iAchievement < c_iNumAchievements)
        AchievementStandin::State().complete[iAchievement] = true;
}

bool CAchievement::IsComplete(i32 iAchievement)
{
    return iAchievement >= 0 && iAchievement < c_iNumAchievements && AchievementStandin::State().complete[iAchievement];
}
void CAchievement::UpdateBanner() {}
void CAchievement::DrawBanner() {}
void CAchievement::DrawAchievement(i32, i32, i32, i32, f32) {}
