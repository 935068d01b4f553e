/*
 * Reads ticks, wall-clock time and calendar fields through g_pTime, which starts at the system
 * source and can be swapped by SetTimeSource. The calendar getters take UnixTime from the source,
 * let the same source convert it, and pick one field of the result. Each getter reads the clock
 * anew, so two calls around midnight can describe different days.
 */
#include "core/vyoTime.h"
#include <chrono>

namespace {

class CSystemTimeSource : public ITimeSource {
public:
    u32 TickMs() override
    {
        auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
            std::chrono::steady_clock::now().time_since_epoch());
        return (u32)(u64)ms.count();
    }
    i64 UnixTime() override
    {
        return (i64)std::chrono::duration_cast<std::chrono::seconds>(
                   std::chrono::system_clock::now().time_since_epoch())
            .count();
    }
    bool ToLocal(i64 t, std::tm& out) override
    {
        std::time_t tt = (std::time_t)t;
        return localtime_r(&tt, &out) != nullptr;
    }
    bool ToUtc(i64 t, std::tm& out) override
    {
        std::time_t tt = (std::time_t)t;
        return gmtime_r(&tt, &out) != nullptr;
    }
};

CSystemTimeSource g_SystemTime;
ITimeSource* g_pTime = &g_SystemTime;

std::tm LocalNow()
{
    // Zeroed first, so a source that fails without writing gives hour 0 rather than stack
    // contents.
    std::tm tmNow{};
    g_pTime->ToLocal(g_pTime->UnixTime(), tmNow);
    return tmNow;
}

std::tm UtcNow()
{
    std::tm tmNow{};
    g_pTime->ToUtc(g_pTime->UnixTime(), tmNow);
    return tmNow;
}

f32 HourOf(const std::tm& t) { return (f32)t.tm_hour + (f32)t.tm_min / 60.0f; }

} // namespace

ITimeSource* SystemTimeSource() { return &g_SystemTime; }
// The pointer is borrowed: an installed source must outlive its use here.
void SetTimeSource(ITimeSource* pSource) { g_pTime = pSource ? pSource : &g_SystemTime; }
ITimeSource* GetTimeSource() { return g_pTime; }

u32 GetTickMs() { return g_pTime->TickMs(); }
// The sum wraps with the clock: tick 4294967290 plus 10 gives 4.
u32 GetTickMsAfter(u32 uDelay) { return GetTickMs() + uDelay; }
i32 GetUnixTime() { return (i32)(u32)(u64)g_pTime->UnixTime(); }
i64 GetUnixTime64() { return g_pTime->UnixTime(); }

f32 GetUtcHourOfDay() { return HourOf(UtcNow()); }
f32 GetLocalHourOfDay() { return HourOf(LocalNow()); }

f32 GetStandardHourOfDay()
{
    std::tm t = LocalNow();
    // tm_isdst is negative when unknown, which counts as standard time. 14:30 in summer time gives
    // 13.5.
    return HourOf(t) - (t.tm_isdst > 0 ? 1.0f : 0.0f);
}

// Counted from 0: 1 January gives 0.
i32 GetUtcDayOfYear() { return UtcNow().tm_yday; }
i32 GetLocalDayOfYear() { return LocalNow().tm_yday; }
i32 GetLocalYear() { return LocalNow().tm_year + 1900; }
i32 GetLocalMonth() { return LocalNow().tm_mon + 1; }
i32 GetLocalDayOfMonth() { return LocalNow().tm_mday; }
