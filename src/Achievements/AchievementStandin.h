#pragma once
// The progress the achievements were given until they exist.
#include "Achievements/Achievement.h"

namespace AchievementStandin {

struct Record {
    i32 progress[CAchievement::c_iNumAchievements] = {};
};

inline Record& State() { static Record s_record; return s_record; }
inline void Reset() { State() = Record(); }

} // namespace AchievementStandin
