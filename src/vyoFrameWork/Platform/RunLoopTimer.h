#pragma once
// A repeating timer of the main loop. It never calls anything itself: the
// loop asks it whether it is due, so every tick runs on the main thread and
// two timers never overlap. Times are microseconds of a 64-bit clock that
// the loop keeps (see CLoopClock).
#include "core/vyoTypes.h"

class CRunLoopTimer {
public:
    // Stores the interval; a running timer restarts so that it takes effect.
    void SetInterval(f64 fSeconds, u64 uNowUs);
    f64 GetInterval() const { return (f64)m_uIntervalUs / 1e6; }
    // Schedules the first tick one interval from now.
    void Start(u64 uNowUs);
    // Schedules the first tick for now: it is due at once.
    void StartNow(u64 uNowUs);
    void Stop() { m_bRunning = false; }
    bool IsRunning() const { return m_bRunning; }
    // True when a tick is due; the next one is then scheduled. Ticks that
    // were missed while the loop was busy are dropped, not caught up.
    bool TakeTick(u64 uNowUs);
    // Microseconds until the next tick (0 when due); a stopped timer answers
    // with the given ceiling.
    u64 TimeUntilTick(u64 uNowUs, u64 uCeilingUs) const;

private:
    u64 m_uIntervalUs = 33333;
    u64 m_uDueUs = 0;
    bool m_bRunning = false;
};

// Widens the 32-bit millisecond tick clock into 64-bit microseconds, so that
// a tick clock that wraps keeps the timers in order.
class CLoopClock {
public:
    u64 Now();

private:
    bool m_bStarted = false;
    u32 m_uLastTick = 0;
    u64 m_uNowUs = 0;
};
