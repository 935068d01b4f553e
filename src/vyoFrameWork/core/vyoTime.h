#pragma once
// Clocks and calendar. Every reading of time goes through one replaceable
// source so that tests can set the tick clock, the wall clock and the local
// calendar.
#include "core/vyoTypes.h"
#include <ctime>

class ITimeSource {
public:
    virtual ~ITimeSource() = default;
    // Milliseconds of a monotonic clock (wraps after about 49.7 days).
    virtual u32 TickMs() = 0;
    // Wall-clock seconds since 1 January 1970 UTC, in 64 bits.
    virtual i64 UnixTime() = 0;
    // Calendar conversions of a wall-clock time; false when it cannot convert.
    virtual bool ToLocal(i64 t, std::tm& out) = 0;
    virtual bool ToUtc(i64 t, std::tm& out) = 0;
};

// The system clocks (steady clock, system clock, localtime_r and gmtime_r).
ITimeSource* SystemTimeSource();
// Installs a source; nullptr restores the system clocks.
void SetTimeSource(ITimeSource* pSource);
ITimeSource* GetTimeSource();

u32 GetTickMs();
u32 GetTickMsAfter(u32 uDelay);
// Wall-clock seconds. The 32-bit form keeps the low bits for callers that
// store them; everything that compares times uses the 64-bit form.
i32 GetUnixTime();
i64 GetUnixTime64();

f32 GetUtcHourOfDay();
f32 GetLocalHourOfDay();
// The local hour, one hour less while daylight-saving time is in force.
f32 GetStandardHourOfDay();
i32 GetUtcDayOfYear();
i32 GetLocalDayOfYear();
i32 GetLocalYear();
i32 GetLocalMonth();
i32 GetLocalDayOfMonth();
