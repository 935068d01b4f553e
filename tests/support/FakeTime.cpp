/*
 * Installs itself as the time source and breaks times down with gmtime_r.
 */
#include "support/FakeTime.h"

FakeTime::FakeTime(i64 iUnix, u32 uTick) : m_iUnix(iUnix), m_uTick(uTick) { SetTimeSource(this); }

FakeTime::~FakeTime() { SetTimeSource(nullptr); }

bool FakeTime::ToUtc(i64 t, std::tm& out)
{
    std::time_t tt = (std::time_t)t;
    return gmtime_r(&tt, &out) != nullptr;
}

bool FakeTime::ToLocal(i64 t, std::tm& out)
{
    // Shifted seconds read as UTC give local fields: 23:30 plus 3600 becomes 00:30.
    std::time_t tt = (std::time_t)(t + m_iOffset);
    if (!gmtime_r(&tt, &out))
        return false;
    out.tm_isdst = m_bDst ? 1 : 0;
    return true;
}
