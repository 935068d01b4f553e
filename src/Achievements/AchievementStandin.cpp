// Until the achievements exist they only keep the progress they are given,
// which a reset of the progress sets back to 0, and the ones completed
// outright; progress completes none. Their record block is kept as loaded
// by the record-block table, which these hooks are not in yet.
#include "Achievements/Achievement.h"
#include "Achievements/AchievementStandin.h"

void CAchievement::Reset() {}
bool CAchievement::Load(const u8*) { return true; }
bool CAchievement::Save(u8*) { return true; }

void CAchievement::AddProgress(AchievementId eAchievement, i32 n)
{
    if (eAchievement >= 0 && eAchievement < c_iNumRecords)
        AchievementStandin::State().progress[eAchievement] += n;
}

void CAchievement::ResetProgress(AchievementId eAchievement)
{
    if (eAchievement >= 0 && eAchievement < c_iNumRecords)
        AchievementStandin::State().progress[eAchievement] = 0;
}

void CAchievement::ClearProgress(AchievementId eAchievement) { ResetProgress(eAchievement); }
void CAchievement::SetComplete(AchievementId eAchievement)
{
    if (eAchievement >= 0 && eAchievement < c_iNumRecords)
        AchievementStandin::State().complete[eAchievement] = true;
}

bool CAchievement::IsComplete(AchievementId eAchievement)
{
    return eAchievement >= 0 && eAchievement < c_iNumRecords && AchievementStandin::State().complete[eAchievement];
}
void CAchievement::UpdateBanner() {}
void CAchievement::DrawBanner() {}
void CAchievement::DrawAchievement(i32, i32, i32, i32, f32) {}
