#pragma once
// The achievements: each one's progress towards its target and whether it
// is complete.
#include "core/vyoTypes.h"

class CAchievement {
public:
    static constexpr i32 c_iNumAchievements = 293;

    // Adds n to the progress of achievement iAchievement, which completes
    // once it reaches its target; a complete one is left alone.
    static void AddProgress(i32 iAchievement, i32 n);
};
