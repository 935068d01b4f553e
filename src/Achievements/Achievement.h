#pragma once
// The achievements (goals): each one's progress towards its target,
// whether it is complete, and the banner that announces a completed one.
#include "Achievements/AchievementIds.h"
#include "core/vyoTypes.h"

class CAchievement {
public:
    // The goals, ids 0-95; the saved block keeps a progress record for
    // each of 293 ids, of which only the goals' are used.
    static constexpr i32 c_iNumGoals = 96;
    static constexpr i32 c_iNumRecords = 293;

    // The achievements' block of the game record; Reset clears every
    // progress for a new game. Load and Save answer false when they fail.
    static void Reset();
    static bool Load(const u8* pBlock);
    static bool Save(u8* pBlock);

    // Adds n to the progress of achievement eAchievement, which completes
    // once it reaches its target; a complete one is left alone.
    static void AddProgress(AchievementId eAchievement, i32 n);
    // Sets the progress back to 0 unless the achievement is complete (before
    // a recount); the two names mean the same.
    static void ResetProgress(AchievementId eAchievement);
    static void ClearProgress(AchievementId eAchievement);
    // Completes it once: queues its banner and records the time.
    static void SetComplete(AchievementId eAchievement);
    // Whether achievement eAchievement is complete.
    static bool IsComplete(AchievementId eAchievement);

    // The banner of a completed achievement: advanced once per house-scene
    // update, drawn over the world.
    static void UpdateBanner();
    static void DrawBanner();
    // Draws one achievement's panel at (x, y): iMode 0 a list entry, 1 the
    // banner.
    static void DrawAchievement(i32 x, i32 y, i32 iAchievement, i32 iMode, f32 fAlpha);
};
