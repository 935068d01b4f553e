#include "House/Daylight.h"
#include "Game/GameClock.h"
#include "House/Camera.h"
#include "House/HouseGameState.h"
#include "Utils/ImageManager.h"
#include "core/vyoTime.h"
#include "graphics/vyoImageGrid.h"
#include <cmath>

namespace {

constexpr f64 c_dPi = 3.14159265358979323846;
constexpr f64 c_dJ2000 = 2451545.0;
constexpr i32 c_iSecondsPerMinute = 60;
// The light-source editor moves the clock by at most a day; a larger
// offset is held here so that bringing the hour into 0-24 stays short.
constexpr f32 c_fMaxHourOffset = 240.0f;
// Animated lights move on a frame every third draw.
constexpr i32 c_iDrawsPerFrame = 3;

// The device's clock as the queries read it: the local hour of one minute,
// kept until the wall clock leaves that minute (either way) or another time
// source is installed, and the wall-clock second of the last reading.
struct ClockMinute {
    ITimeSource* pSource = nullptr;
    i64 iStart = 0;
    i64 iNow = 0;
    f32 fHour = 0.0f;
    i32 iYear = 0;
    i32 iDay = 0;
};

// Whether the forced day ran at the wall-clock second iSecond; the game
// clock is asked once a second at most.
struct ForcedDayCheck {
    i64 iSecond = -1;
    bool bRuns = false;
};

// The sun times of one local day; the year is part of the key, so that a
// clock that jumps a whole year ahead does not keep last year's times.
struct SunDay {
    i32 iYear = -1;
    i32 iDay = -1;
    f32 fSunrise = 0.0f;
    f32 fSunset = 0.0f;
    f32 fTwilight = 0.0f;
};

// The zone as one instant of the local and the UTC calendar show it.
struct ZoneNow {
    f32 fStandardHour;
    f32 fLocalHour;
    f32 fUtcHour;
    i32 iUtcDay;
    i32 iLocalDay;
    i32 iLocalYear;
};

LightSource g_lights[Daylight_c_iNumLightSources];
f32 g_fHourOffset = 0.0f;
u32 g_uForcedDayEnd = 0;
ForcedDayCheck g_forcedCheck;
ClockMinute g_clock;
SunDay g_sun;

// The mask image of each light kind; kinds 1 and 2 are animated.
constexpr i32 c_aiMaskImage[] = {
    eImage_NoGraphic, eImage_LightSourceMask300x10, eImage_LightSourceMask180x8, eImage_LightSourceMask100,
    eImage_LightSourceMask150, eImage_LightSourceMask200x10, eImage_LightSourceMask250, eImage_LightSourceMask300x10,
    eImage_LightSourceMask350, eImage_LightSourceMask400, eImage_LightSourceMask450, eImage_LightSourceMask500,
};
constexpr i32 c_iMaxKind = (i32)vyoCountOf(c_aiMaskImage) - 1;

f64 Radians(f64 dDegrees) { return dDegrees * c_dPi / 180.0; }
f64 Degrees(f64 dRadians) { return dRadians * 180.0 / c_dPi; }
f64 SinDeg(f64 dDegrees) { return std::sin(Radians(dDegrees)); }
f64 CosDeg(f64 dDegrees) { return std::cos(Radians(dDegrees)); }
// acos of a value that rounding may have carried just past ±1.
f64 AcosDeg(f64 d) { return Degrees(std::acos(d < -1.0 ? -1.0 : (d > 1.0 ? 1.0 : d))); }

// Into 0..span by whole spans; exactly span stays span.
template <typename T>
T Wrap(T v, T span)
{
    while (v < 0)
        v += span;
    while (v > span)
        v -= span;
    return v;
}
f64 Wrap360(f64 d) { return Wrap(d, 360.0); }
f32 Wrap24(f32 f) { return Wrap(f, 24.0f); }

f32 HourOf(const std::tm& t) { return (f32)t.tm_hour + (f32)t.tm_min / 60.0f; }

ZoneNow ReadZone()
{
    ITimeSource* pSource = GetTimeSource();
    const i64 iNow = pSource->UnixTime();
    std::tm local{}, utc{};
    pSource->ToLocal(iNow, local);
    pSource->ToUtc(iNow, utc);
    const f32 fLocal = HourOf(local);
    return ZoneNow{fLocal - (local.tm_isdst > 0 ? 1.0f : 0.0f), fLocal, HourOf(utc), utc.tm_yday, local.tm_yday,
                   local.tm_year + 1900};
}

// Julian days from 1 January 2000 to 1 January of iYear, every fourth year
// a leap year.
f64 DaysBefore(i32 iYear)
{
    if (iYear <= 2000)
        return 0.0;
    const i64 iYears = (i64)iYear - 2000;
    return (f64)(iYears * 365 + (iYears + 3) / 4);
}

f32 SunEventHourIn(const ZoneNow& zone, i32 iDay, bool bRise, f32 fLatitude, f32 fLongitude)
{
    const f64 lw = fLongitude;
    const f64 phi = fLatitude;
    const f64 j0 = c_dJ2000 + DaysBefore(zone.iLocalYear);
    const f64 n = std::trunc(j0 + iDay - c_dJ2000 - 0.0009 - lw / 360.0 + 0.5);
    const f64 jStar = lw / 360.0 + 2451545.0009 + n;
    const f64 m = Wrap360((jStar - c_dJ2000) * 0.98560028 + 357.5291);
    const f64 c = 1.9148 * SinDeg(m) + 0.02 * SinDeg(2.0 * m) + 0.0003 * SinDeg(3.0 * m);
    const f64 lambda = Wrap360(m + 102.9372 + c + 180.0);
    const f64 dTransitShift = 0.0053 * SinDeg(m) - 0.0069 * SinDeg(2.0 * lambda);
    const f64 jTransit = jStar + dTransitShift;
    const f64 delta = Degrees(std::asin(SinDeg(lambda) * 0.3979486313076104));
    const f64 omega = AcosDeg((-0.014485726138606464 - SinDeg(phi) * SinDeg(delta)) / (CosDeg(phi) * CosDeg(delta)));
    const f64 jSet = (omega + lw) / 360.0 + 2451545.0009 + n + dTransitShift;
    const f64 j = bRise ? jTransit - (jSet - jTransit) : jSet;
    const f64 f = j - std::trunc(j);

    f32 fUtc = zone.fUtcHour;
    if (zone.iUtcDay < zone.iLocalDay)
        fUtc -= 24.0f;
    else if (zone.iUtcDay > zone.iLocalDay)
        fUtc += 24.0f;
    // The standard offset in whole minutes: the two hours each carry the
    // rounding of minutes / 60, and a difference of -7.999998 would
    // truncate to -7 and put the sun an hour early.
    const f32 fStandardOffset = std::round((zone.fStandardHour - fUtc) * 60.0f) / 60.0f;
    const f32 fZone = -(std::trunc(fStandardOffset) + std::trunc(fLongitude / 15.0f + 0.5f));
    return Wrap24((f32)(24.0 * f + 12.0) + (zone.fLocalHour - fUtc) + fZone);
}

void UpdateSunTimes(i32 iYear, i32 iDay)
{
    const ZoneNow zone = ReadZone();
    g_sun.iYear = iYear;
    g_sun.iDay = iDay;
    g_sun.fSunrise = SunEventHourIn(zone, iDay, true, CDaylight::c_fLatitude, CDaylight::c_fLongitude);
    g_sun.fSunset = SunEventHourIn(zone, iDay, false, CDaylight::c_fLatitude, CDaylight::c_fLongitude);
    const f32 fDay = CDaylight::DayLengthHours(iDay, CDaylight::c_fLatitude);
    g_sun.fTwilight = (fDay - (g_sun.fSunset - g_sun.fSunrise)) / 2.0f;
}

// The clock of the current minute, with the sun times of its day.
const ClockMinute& Clock()
{
    ITimeSource* pSource = GetTimeSource();
    const i64 iNow = pSource->UnixTime();
    if (pSource != g_clock.pSource || iNow < g_clock.iStart || iNow >= g_clock.iStart + c_iSecondsPerMinute) {
        std::tm local{};
        pSource->ToLocal(iNow, local);
        g_clock = ClockMinute{pSource, iNow - local.tm_sec, iNow, HourOf(local), local.tm_year + 1900, local.tm_yday};
    }
    g_clock.iNow = iNow;
    if (g_clock.iDay != g_sun.iDay || g_clock.iYear != g_sun.iYear)
        UpdateSunTimes(g_clock.iYear, g_clock.iDay);
    return g_clock;
}

void ForgetClock()
{
    g_clock = ClockMinute();
    g_sun = SunDay();
}

void SetForcedDayEnd(u32 uEnd)
{
    g_uForcedDayEnd = uEnd;
    g_forcedCheck = ForcedDayCheck();
}

// True while a forced day runs; one that has run out is ended here. Called
// after Clock(), whose second it goes by.
bool ForcedDayRuns()
{
    if (g_uForcedDayEnd == 0)
        return false;
    if (g_forcedCheck.iSecond == g_clock.iNow)
        return g_forcedCheck.bRuns;
    if (CGameClock::Now() >= g_uForcedDayEnd) {
        SetForcedDayEnd(0);
        return false;
    }
    g_forcedCheck = ForcedDayCheck{g_clock.iNow, true};
    return true;
}

bool IsDayAt(f32 fHour) { return ForcedDayRuns() || (g_sun.fSunrise < fHour && fHour < g_sun.fSunset); }
bool IsDayOrDuskAt(f32 fHour) { return ForcedDayRuns() || (g_sun.fSunrise < fHour && fHour < g_sun.fSunset + 2.0f); }

// The night mask at fHour when the clock now shows the hour fNow.
f32 DarknessOf(f32 fHour, f32 fNow)
{
    const f32 r = g_sun.fSunrise, s = g_sun.fSunset, t = g_sun.fTwilight;
    if (fHour < r - t)
        return 1.0f;
    if (fHour < r)
        return (r - fHour) / t;
    if (fHour <= s)
        return 0.0f;
    // Up to two hours after sunset the dusk holds at 0.65; the night
    // deepens to 0.85 until midnight and is full from then until dawn.
    const bool bDusk = IsDayOrDuskAt(fNow);
    if (fHour <= s + t) {
        const f32 x = (fHour - s) / t;
        return bDusk && x > 0.65f ? 0.65f : x;
    }
    return bDusk ? 0.65f : 0.85f;
}

bool IsSwapped() { return HouseGameRecord()->IsDayNightSwapped(); }

f32 HourOnClock(const ClockMinute& clock)
{
    return Wrap24(clock.fHour + g_fHourOffset + (IsSwapped() ? 12.0f : 0.0f));
}

void EmptyLight(LightSource& light)
{
    if (light.pMask)
        CImageManager::Instance()->Release(light.maskImage, false);
    light = LightSource();
}

void DrawLight(LightSource& light, vyoPoint origin, f32 fAlpha)
{
    const i32 x = light.x - origin.x - light.width / 2;
    const i32 y = light.y - origin.y - light.height / 2;
    CImageManager::Instance()->DrawFrameScaled(light.maskImage, light.frame, x, y, 100, fAlpha);
    if (light.frameCount > 1 && ++light.timer >= c_iDrawsPerFrame) {
        light.timer = 0;
        light.frame = (light.frame + 1) % light.frameCount;
    }
}

} // namespace

void CDaylight::Load() { Reset(); }

void CDaylight::Reset()
{
    for (LightSource& light : g_lights)
        EmptyLight(light);
    SetForcedDayEnd(0);
    ForgetClock();
    Clock();
}

void CDaylight::Release()
{
    for (LightSource& light : g_lights)
        EmptyLight(light);
}

f32 CDaylight::GetHour() { return HourOnClock(Clock()); }

bool CDaylight::IsDay() { return IsDayAt(HourOnClock(Clock())); }
bool CDaylight::IsDayOrDusk() { return IsDayOrDuskAt(HourOnClock(Clock())); }

bool CDaylight::IsMorning()
{
    const f32 fHour = HourOnClock(Clock());
    return g_sun.fSunrise < fHour && fHour < 10.0f;
}

bool CDaylight::IsMidday()
{
    const f32 fHour = HourOnClock(Clock());
    return 10.0f < fHour && fHour < 16.0f;
}

bool CDaylight::IsEvening()
{
    const f32 fHour = HourOnClock(Clock());
    return !ForcedDayRuns() && 17.0f < fHour && fHour < g_sun.fSunset + 5.0f;
}

void CDaylight::ForceDay(u32 uSeconds)
{
    // A forced day that has run out but that no query has ended yet must
    // not shorten the new one.
    const u32 uNow = CGameClock::Now();
    SetForcedDayEnd((g_uForcedDayEnd > uNow ? g_uForcedDayEnd : uNow) + uSeconds);
}

u32 CDaylight::GetForcedDayEnd() { return g_uForcedDayEnd; }
void CDaylight::EndForcedDay() { SetForcedDayEnd(0); }

f32 CDaylight::GetSunrise()
{
    Clock();
    return g_sun.fSunrise;
}

f32 CDaylight::GetSunset()
{
    Clock();
    return g_sun.fSunset;
}

f32 CDaylight::GetTwilight()
{
    Clock();
    return g_sun.fTwilight;
}

f32 CDaylight::SunEventHour(i32 iDay, bool bRise, f32 fLatitude, f32 fLongitude)
{
    return SunEventHourIn(ReadZone(), iDay, bRise, fLatitude, fLongitude);
}

f32 CDaylight::DayLengthHours(i32 iDay, f32 fLatitude)
{
    const f64 p = 0.4090877233749509 * std::cos(0.017202423838958484 * iDay);
    const f64 phi = Radians(fLatitude);
    return (f32)(AcosDeg(std::tan(phi) * std::tan(p) - 0.10510423526567647 / std::cos(phi)) * 24.0 / 180.0);
}

f32 CDaylight::DarknessAt(f32 fHour) { return DarknessOf(fHour, HourOnClock(Clock())); }

f32 CDaylight::GetDarkness()
{
    const f32 fNow = HourOnClock(Clock());
    return DarknessOf(fNow, fNow);
}

void CDaylight::DrawNightMask()
{
    const f32 fAlpha = GetDarkness();
    const vyoPoint origin = Camera.GetOrigin();
    CImageManager* pImages = CImageManager::Instance();
    pImages->DrawScaled(eImage_NightMask, -origin.x, -origin.y, 100, fAlpha);
    for (LightSource& light : g_lights)
        if (light.pMask)
            DrawLight(light, origin, fAlpha);
}

f32 CDaylight::GetHourOffset() { return g_fHourOffset; }

void CDaylight::SetHourOffset(f32 fHours)
{
    if (std::isfinite(fHours))
        g_fHourOffset = fHours < -c_fMaxHourOffset ? -c_fMaxHourOffset
                                                   : (fHours > c_fMaxHourOffset ? c_fMaxHourOffset : fHours);
}

void CDaylight::AddLightSource(i32 iKind, vyoPoint pt)
{
    for (const LightSource& light : g_lights)
        if (light.kind != 0 && light.kind == iKind && light.x == pt.x && light.y == pt.y)
            return;
    for (i32 i = 0; i < Daylight_c_iNumLightSources; ++i) {
        if (g_lights[i].kind != 0)
            continue;
        g_lights[i].kind = iKind;
        g_lights[i].x = pt.x;
        g_lights[i].y = pt.y;
        LoadLightSourceImage(i);
        return;
    }
}

void CDaylight::LoadLightSourceImage(i32 iEntry)
{
    LightSource* pLight = GetLightSource(iEntry);
    if (!pLight)
        return;
    LightSource& light = *pLight;
    if (light.pMask) {
        // The editor may have changed the kind since the mask was taken.
        CImageManager::Instance()->Release(light.maskImage, false);
        light.pMask = nullptr;
        light.maskImage = 0;
    }
    light.frame = 0;
    light.timer = 0;
    light.animated = light.kind == 1 || light.kind == 2;
    light.width = light.height = 0;
    light.frameCount = 1;
    if (light.kind < 1 || light.kind > c_iMaxKind)
        return;
    light.pMask = CImageManager::Instance()->GetStrip(c_aiMaskImage[light.kind]);
    if (!light.pMask)
        return;
    light.maskImage = c_aiMaskImage[light.kind];
    vyoRect frame{};
    light.pMask->GetFrameRect(0, &frame);
    light.width = frame.Width();
    light.height = frame.Height();
    if (light.animated)
        light.frameCount = light.pMask->GetFrameCount();
}

void CDaylight::RemoveLightSource(i32 iEntry)
{
    if (LightSource* pLight = GetLightSource(iEntry))
        EmptyLight(*pLight);
}

i32 CDaylight::FindLightSourceAt(vyoPoint pt, i32 iSize)
{
    for (i32 i = 0; i < Daylight_c_iNumLightSources; ++i) {
        const LightSource& light = g_lights[i];
        if (light.kind == 0)
            continue;
        const i32 x1 = light.x - iSize / 2, y1 = light.y - iSize / 2;
        if (pt.x >= x1 && pt.x <= x1 + iSize && pt.y >= y1 && pt.y <= y1 + iSize)
            return i;
    }
    return -1;
}

void CDaylight::SaveLightSources() {}

LightSource* CDaylight::GetLightSource(i32 iEntry)
{
    return iEntry >= 0 && iEntry < Daylight_c_iNumLightSources ? &g_lights[iEntry] : nullptr;
}
