#pragma once
// The achievements (goals): each one's progress towards its target,
// whether it is complete, and the banner that announces a completed one and
// pays its reward.
#include "Achievements/AchievementIds.h"
#include "core/vyoTypes.h"

class CAchievement {
public:
    // The goals, ids 0-95; the saved block keeps a progress record for
    // each of 293 ids, of which only the goals' are used.
    static constexpr i32 c_iNumGoals = 96;
    static constexpr i32 c_iNumRecords = 293;
    // One record: the done flag and three zero bytes, the progress, the
    // game second of completion.
    static constexpr u32 c_uRecordBytes = 12;
    static constexpr u32 c_uBlockSize = c_iNumRecords * c_uRecordBytes;
    // A reward of 0 in the table pays this.
    static constexpr i32 c_iDefaultCoins = 25;
    // A banner is shown for this long (ms), fading over its last second.
    static constexpr u32 c_uBannerMs = 3500;
    static constexpr u32 c_uBannerFadeMs = 1000;
    static constexpr u32 c_uMsPerUpdate = 33;

    // The achievements' block of the game record; Reset clears every
    // progress for a new game. Any bytes can be restored: Check accepts
    // them, Load repairs what no game writes. Load empties the banner queue.
    static void Reset();
    static bool Check(const u8* pBlock);
    static bool Load(const u8* pBlock);
    static bool Save(u8* pBlock);

    // Adds n to the progress of achievement eAchievement, which completes
    // once it reaches its target; a complete one is left alone. Each of
    // these refuses an id outside the goals (false, and a log line).
    static bool AddProgress(AchievementId eAchievement, i32 n);
    // Sets the progress back to 0 unless the achievement is complete (before
    // a recount); the two names mean the same.
    static bool ResetProgress(AchievementId eAchievement);
    static bool ClearProgress(AchievementId eAchievement);
    // Completes it once: queues its banner, records the time and counts it
    // towards the goals that count completions.
    static bool SetComplete(AchievementId eAchievement);
    // Whether achievement eAchievement is complete.
    static bool IsComplete(AchievementId eAchievement);
    // Its progress (0 for an id outside the goals).
    static i32 GetProgress(AchievementId eAchievement);
    // The game second it was completed at (0 for an id outside the goals).
    static u32 GetCompletionTime(AchievementId eAchievement);
    // The coins its banner pays, its target and its title's string id (the
    // description's is the next); 0 for an id outside the goals.
    static i32 GetReward(AchievementId eAchievement);
    static i32 GetTarget(AchievementId eAchievement);
    static i32 GetTitle(AchievementId eAchievement);

    // The banner of a completed achievement: advanced once per house-scene
    // update, drawn over the world. The queue holds the goals waiting for
    // their banner, the first being the one shown; -1 past the last.
    static void UpdateBanner();
    static void DrawBanner();
    static bool IsBannerShowing();
    static i32 GetQueued(i32 iPlace);
    // The banner's opacity with uEnd and uClock as its end and its clock.
    static f32 BannerAlpha(u32 uEnd, u32 uClock);
    // Draws one achievement's panel at (x, y): iMode 0 a list entry, 1 the
    // banner.
    static void DrawAchievement(i32 x, i32 y, i32 iAchievement, i32 iMode, f32 fAlpha);
};
