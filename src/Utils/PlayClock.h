#pragma once
// The play-time counter: wall-clock seconds spent with the game running,
// without long gaps. The totals live in the settings record so that they
// survive a restart; the clock's own mark does not, so the first update of
// a run adds nothing and time with the game closed is never play time.
#include "core/vyoTypes.h"

class CPlayClock {
public:
    // The longest step between two updates that still counts as play.
    static constexpr u32 c_uMaxStep = 900;

    // Brings the play-time total up to date and answers it.
    static u32 Update();
    // Brings the wall-clock total (closed time included) up to date and
    // answers it.
    static u32 WallClockTotal();
    // Forgets the mark, as at program start (tests).
    static void Reset() { sm_bMarked = false; }

private:
    // A flag of its own: a wall-clock total of 0 (a fresh install) is a
    // mark like any other.
    static inline bool sm_bMarked = false;
    static inline u32 sm_uMark = 0;
};
