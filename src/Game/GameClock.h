#pragma once
// The one clock of game time. Game time is derived on every query from the
// elapsed real seconds since the save files' time origin, so it keeps running
// while the game is closed. Speed 10 is normal, larger values run slower, and
// 0 (asked for as 999) freezes the clock. The game pauses and resumes it
// through the game speed (Game/GameSpeed.h), which keeps the stored value.
#include "Game/GameSpeed.h"

class CGameClock {
public:
    static constexpr i32 c_iNormalSpeed = CGameSpeed::c_iNormal;
    static constexpr i32 c_iFreezeRequest = CGameSpeed::c_iPauseMark;
    static constexpr u32 c_uRecordSize = 20;

    // Starts the clock at game second 0 with the speed stored in the game
    // record (a stored value of 999 or more was saved while paused).
    static void Init(i32 iStoredSpeed);
    static u32 Now();
    static bool IsFrozen() { return sm_iSpeed == 0; }
    static u32 GetFrozenSeconds();
    static void SetSpeed(i32 iSpeed);
    static i32 GetSpeed() { return sm_iSpeed; }
    static i32 GetPreviousSpeed() { return sm_iPreviousSpeed; }
    static u32 GetSecondsAway() { return sm_uSecondsAway; }

    static bool Save(u8* pOut);
    // Refuses speeds that SetSpeed can never leave behind (0 to 998).
    static bool Check(const u8* pIn);
    static bool Load(const u8* pIn);

private:
    // The speed a stored value stands for: frozen from 999 up, normal for a
    // value that cannot be a speed.
    static i32 SpeedFromStored(i32 iStored);

    static i32 sm_iSpeed;
    static i32 sm_iPreviousSpeed;
    static u32 sm_uBase;
    static u32 sm_uAccumulated;
    static u32 sm_uSecondsAway;
};
