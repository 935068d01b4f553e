// The banner queue: a fixed array of goal ids. Places hold id + 1 so that
// the array starts empty as zeros, before any constructor has run.
#include "Achievements/AchievementQueue.h"
#include "Achievements/Achievement.h"
#include <algorithm>
#include <iterator>

namespace {

i32 g_aPlaces[CAchievement::c_iNumGoals] = {};
AchievementQueue::Banner g_banner;

} // namespace

bool AchievementQueue::Push(i32 iGoal)
{
    i32* pFree = std::find(std::begin(g_aPlaces), std::end(g_aPlaces), 0);
    if (pFree == std::end(g_aPlaces))
        return false;
    *pFree = iGoal + 1;
    return true;
}

i32 AchievementQueue::At(i32 iPlace)
{
    return iPlace >= 0 && iPlace < CAchievement::c_iNumGoals ? g_aPlaces[iPlace] - 1 : -1;
}

void AchievementQueue::Pop()
{
    std::copy(std::begin(g_aPlaces) + 1, std::end(g_aPlaces), std::begin(g_aPlaces));
    g_aPlaces[CAchievement::c_iNumGoals - 1] = 0;
}

AchievementQueue::Banner& AchievementQueue::Shown() { return g_banner; }

void AchievementQueue::Clear()
{
    std::fill(std::begin(g_aPlaces), std::end(g_aPlaces), 0);
    g_banner = Banner();
}
