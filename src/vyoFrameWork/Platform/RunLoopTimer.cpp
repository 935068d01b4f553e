/*
 * Keeps a deadline that TakeTick pushes forward, and builds the clock it is compared with from
 * differences between tick readings.
 */
#include "Platform/RunLoopTimer.h"
#include "core/vyoTime.h"

void CRunLoopTimer::SetInterval(f64 fSeconds, u64 uNowUs)
{
    f64 fUs = fSeconds * 1e6;
    m_uIntervalUs = fUs < 1.0 ? 1 : (u64)fUs;
    if (m_bRunning)
        Start(uNowUs);
}

void CRunLoopTimer::Start(u64 uNowUs)
{
    m_bRunning = true;
    m_uDueUs = uNowUs + m_uIntervalUs;
}

void CRunLoopTimer::StartNow(u64 uNowUs)
{
    m_bRunning = true;
    m_uDueUs = uNowUs;
}

bool CRunLoopTimer::TakeTick(u64 uNowUs)
{
    if (!m_bRunning || uNowUs < m_uDueUs)
        return false;
    m_uDueUs += m_uIntervalUs;
    // With interval 100 and due time 1000, a call at 1030 schedules 1100, keeping the phase; one
    // at 1250 schedules 1350.
    if (m_uDueUs <= uNowUs)
        m_uDueUs = uNowUs + m_uIntervalUs;
    return true;
}

u64 CRunLoopTimer::TimeUntilTick(u64 uNowUs, u64 uCeilingUs) const
{
    if (!m_bRunning)
        return uCeilingUs;
    u64 uWait = m_uDueUs > uNowUs ? m_uDueUs - uNowUs : 0;
    return uWait < uCeilingUs ? uWait : uCeilingUs;
}

u64 CLoopClock::Now()
{
    u32 uTick = GetTickMs();
    if (!m_bStarted) {
        m_bStarted = true;
        m_uLastTick = uTick;
    }
    // Unsigned 32-bit subtraction survives a wrap: from 0xFFFFFFFE to 3 is 5 ms, adding 5000.
    m_uNowUs += (u64)(u32)(uTick - m_uLastTick) * 1000;
    m_uLastTick = uTick;
    return m_uNowUs;
}
