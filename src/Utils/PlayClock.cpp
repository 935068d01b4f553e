/*
 * Keeps two running totals of seconds in the settings record; Update first advances the wall-clock
 * total, then adds its growth since the last mark to the play time.
 */
#include "Utils/PlayClock.h"
#include "Game/theGameState.h"
#include "core/vyoTime.h"

u32 CPlayClock::WallClockTotal()
{
    SettingsRecord& s = theGameState::Instance()->Settings();
    if (s.wallClockTotal < s.playTimeTotal)
        s.wallClockTotal = s.playTimeTotal;
    i64 iNow = GetUnixTime64();
    // A clock set back restarts the mark from now: nothing counts backwards.
    if (s.lastWallClockMark == 0 || s.lastWallClockMark > iNow)
        s.lastWallClockMark = iNow;
    u32 uDelta = (u32)(iNow - s.lastWallClockMark);
    s.lastWallClockMark = iNow;
    s.wallClockTotal += uDelta;
    return s.wallClockTotal;
}

u32 CPlayClock::Update()
{
    u32 uWall = WallClockTotal();
    if (!sm_bMarked || sm_uMark > uWall)
        sm_uMark = uWall;
    sm_bMarked = true;
    u32 uDelta = uWall - sm_uMark;
    sm_uMark = uWall;
    SettingsRecord& s = theGameState::Instance()->Settings();
    // Growth of 60 adds 60; growth of 901 adds nothing, yet the mark has moved past it.
    if (uDelta >= 1 && uDelta <= c_uMaxStep)
        s.playTimeTotal += uDelta;
    return s.playTimeTotal;
}
