#include "Game/GameClock.h"
#include "Game/RecordChecks.h"
#include "core/vyoGameState.h"
#include "core/vyoRecord.h"

i32 CGameClock::sm_iSpeed = CGameClock::c_iNormalSpeed;
i32 CGameClock::sm_iPreviousSpeed = CGameClock::c_iNormalSpeed;
u32 CGameClock::sm_uBase = 0;
u32 CGameClock::sm_uAccumulated = 0;
u32 CGameClock::sm_uSecondsAway = 0;

i32 CGameClock::SpeedFromStored(i32 iStored)
{
    if (CGameSpeed::IsPausedValue(iStored) || iStored == 0)
        return 0;
    return iStored < 0 ? c_iNormalSpeed : iStored;
}

void CGameClock::Init(i32 iStoredSpeed)
{
    sm_iSpeed = SpeedFromStored(iStoredSpeed);
    sm_iPreviousSpeed = c_iNormalSpeed;
    sm_uBase = vyoGameState::GetElapsedSeconds();
    sm_uAccumulated = 0;
    sm_uSecondsAway = 0;
}

u32 CGameClock::Now()
{
    if (sm_iSpeed == 0)
        return sm_uAccumulated;
    u32 t = vyoGameState::GetElapsedSeconds();
    if (t < sm_uBase) {
        // A wall clock that went backwards adds no game time.
        sm_uBase = t;
        return sm_uAccumulated;
    }
    // Integer arithmetic: exact at every age of the game, where a float
    // would move in steps of seconds after some months.
    u64 uGame = (u64)(t - sm_uBase) * (u64)c_iNormalSpeed / (u64)sm_iSpeed;
    return (u32)(sm_uAccumulated + uGame);
}

u32 CGameClock::GetFrozenSeconds()
{
    if (sm_iSpeed != 0)
        return 0;
    // In 64 bits: a base after now (a record from a clock that was further
    // on) has frozen nothing yet, where the 32-bit difference would wrap.
    const i64 iFrozen = (i64)vyoGameState::GetElapsedSeconds() - (i64)sm_uBase;
    return iFrozen > 0 ? (u32)iFrozen : 0;
}

void CGameClock::SetSpeed(i32 iSpeed)
{
    if (iSpeed == sm_iSpeed)
        return;
    sm_uAccumulated = Now();
    sm_iPreviousSpeed = sm_iSpeed;
    sm_uBase = vyoGameState::GetElapsedSeconds();
    sm_iSpeed = iSpeed == c_iFreezeRequest ? 0 : SpeedFromStored(iSpeed);
}

bool CGameClock::Save(u8* pOut)
{
    vyoByteWriter w(pOut, c_uRecordSize);
    w.WriteI32(sm_iSpeed);
    w.WriteI32(sm_iPreviousSpeed);
    w.WriteU32(sm_uBase);
    w.WriteU32(sm_uAccumulated);
    w.WriteU32(vyoGameState::GetElapsedSeconds());
    return !w.Failed();
}

bool CGameClock::Check(const u8* pIn)
{
    // The speed, then the speed before it.
    const i32 speeds[2] = {RecordI32At(pIn, 0), RecordI32At(pIn, 4)};
    for (i32 iSpeed : speeds)
        if (iSpeed < 0 || CGameSpeed::IsPausedValue(iSpeed))
            return false;
    return true;
}

bool CGameClock::Load(const u8* pIn)
{
    vyoByteReader r(pIn, c_uRecordSize);
    i32 iSpeed = 0, iPrevious = 0;
    u32 uBase = 0, uAccumulated = 0, uSaved = 0;
    r.ReadI32(iSpeed);
    r.ReadI32(iPrevious);
    r.ReadU32(uBase);
    r.ReadU32(uAccumulated);
    r.ReadU32(uSaved);
    if (r.Failed())
        return false;
    sm_iSpeed = SpeedFromStored(iSpeed);
    sm_iPreviousSpeed = SpeedFromStored(iPrevious);
    sm_uBase = uBase;
    sm_uAccumulated = uAccumulated;
    // A save stamped after now (a damaged file) counts as no time away.
    const u32 uNow = vyoGameState::GetElapsedSeconds();
    u32 uAway = uSaved < uNow ? uNow - uSaved : 0;
    u32 uFrozen = GetFrozenSeconds();
    sm_uSecondsAway = uFrozen < uAway ? uAway - uFrozen : 0;
    return true;
}
