#pragma once
// The progress the achievements were given until they exist.
#include "Achievements/Achievement.h"
#include "Utils/StandinSeam.h"

struct AchievementStandinRecord {
    i32 progress[CAchievement::c_iNumAchievements] = {};
};
using AchievementStandin = CStandinSeam<AchievementStandinRecord>;
