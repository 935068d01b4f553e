#pragma once
// The progress the achievements were given until they exist, and which
// were completed outright.
#include "Achievements/Achievement.h"
#include "Utils/StandinSeam.h"

struct AchievementStandinRecord {
    i32 progress[CAchievement::c_iNumRecords] = {};
    bool complete[CAchievement::c_iNumRecords] = {};
};
using AchievementStandin = CStandinSeam<AchievementStandinRecord>;
