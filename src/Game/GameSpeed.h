#pragma once
// The one game speed. The game record stores it: the speed the game runs
// at (10 normal, larger values slower), with 999 added while the game is
// paused, which is how a pause survives a save. The game clock runs at that
// speed and stands still while paused. Everything that sets, pauses,
// resumes or reads the speed asks here, and the stored value is decoded
// only here.
#include "core/vyoTypes.h"

class CGameSpeed {
public:
    static constexpr i32 c_iNormal = 10;
    // Added to the stored speed while paused; asked of the clock, it
    // freezes it.
    static constexpr i32 c_iPauseMark = 999;
    static constexpr i32 c_iHighestRunning = c_iPauseMark - 1;
    // A running speed with a pause on it.
    static constexpr i32 c_iHighestStored = c_iPauseMark + c_iHighestRunning;

    // What a stored value means.
    static constexpr bool IsPausedValue(i32 iStored) { return iStored >= c_iPauseMark; }
    // The stored value without its pause (0 for a bare 999).
    static constexpr i32 RunningFromStored(i32 iStored)
    {
        return IsPausedValue(iStored) ? iStored - c_iPauseMark : iStored;
    }
    // The speed a resume goes back to: the one before the pause, or normal
    // when that is no speed the game runs at.
    static constexpr i32 ResumedFromStored(i32 iStored)
    {
        const i32 iSpeed = RunningFromStored(iStored);
        return iSpeed >= 1 && iSpeed <= c_iHighestRunning ? iSpeed : c_iNormal;
    }

    // The game record's value; normal without a game state.
    static i32 GetStoredSpeed();
    static i32 GetRunningSpeed() { return RunningFromStored(GetStoredSpeed()); }
    static bool IsPaused() { return IsPausedValue(GetStoredSpeed()); }

    // Pauses a running game: the clock stops and the stored value gets its
    // pause mark. A paused game stays as it is.
    static void PauseGame();
    // Resumes a paused game at the speed before the pause. A running game
    // stays as it is.
    static void ResumeGame();
    // Runs the game at iSpeed (1 to 998); while paused, that is the speed a
    // resume goes back to. False, changing nothing, for any other value or
    // without a game state.
    static bool SetSpeed(i32 iSpeed);
};
