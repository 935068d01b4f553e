/*
 * Runs the weather as a chain of timed spells held in one shared state, s_w. SetKind starts a
 * spell: it starts the effect, picks the length and sets up the ease for amount and veil. Each
 * Update then moves amount, wetness and veil according to the game clock, and EndSpell calls
 * SetKind again once the end has passed. Values are computed from a stored start value and the
 * time since, not added up per tick, so they don't depend on how often Update runs. Draw only
 * reads the state that Update left.
 */
#include "House/Weather.h"
#include "Game/GameClock.h"
#include "House/Camera.h"
#include "House/Daylight.h"
#include "House/HouseGameState.h"
#include "House/Snow.h"
#include "House/WeatherEffects.h"
#include "NPC/PetManager.h"
#include "Villagers/VillagerManager.h"
#include "core/vyoRandom.h"
#include "core/vyoTime.h"
#include "graphics/vyoGraphics.h"
#include <algorithm>

namespace {

constexpr u32 c_uEase = 30;
constexpr u32 c_uFirstChange = 30;

// The behaviours that rain interrupts, and the one that takes them indoors.
constexpr i32 c_rainSent[] = {eBehavior_BeBored, eBehavior_FeelUnwell, eBehavior_BeUnsure};
// Behaviours that need rain and stop when it ends.
constexpr i32 c_rainOnly[] = {eBehavior_DrinkRain, eBehavior_GetOutOfRain, eBehavior_PlayInPuddles};
// Starting dry, rain passes this after 38 seconds: 38 * 100 / 120 = 31.
constexpr i32 c_iWetEnough = 30;

WeatherState s_w;

bool IsKind(i32 iKind) { return iKind >= eWeather_Clear && iKind < eWeather_NumberOf; }

bool IsRainKind(i32 iKind) { return iKind == eWeather_Rain || iKind == eWeather_Storm; }

// Seconds from uFrom to uNow; 0 when the clock stands before uFrom.
u32 SecondsSince(u32 uFrom, u32 uNow) { return uNow > uFrom ? uNow - uFrom : 0; }

// How far the current ease has come: 1 at its end, more after it; an ease
// of no span is done at once.
f32 EaseProgress(u32 uNow)
{
    if (s_w.easeSpan <= 0)
        return 1.0f;
    return (f32)SecondsSince(s_w.easeStart, uNow) / (f32)s_w.easeSpan;
}

// Sets only the veil's target; SetKind sets up the ease that leads there. A storm falls through to
// the rain case, here and in the update and draw switches, so it is rain with lightning added.
void StartEffect(i32 iKind)
{
    switch (iKind) {
    case eWeather_Sunbeams:
        CSunbeams::Start();
        s_w.veilTarget = 0.2f;
        break;
    case eWeather_Storm:
        CLightning::Start(true);
        [[fallthrough]];
    case eWeather_Rain:
        CRain::Start(true);
        s_w.veilTarget = 0.3f;
        CPetManager::InterruptForRain();
        break;
    case eWeather_Fog:
        CFog::Start();
        s_w.veilTarget = 0.2f;
        break;
    case eWeather_Snow:
        CSnow::Start();
        s_w.veilTarget = 0.2f;
        break;
    default:
        s_w.veilTarget = 0.0f;
        break;
    }
}

void UpdateEffect(u32 uNow)
{
    switch (s_w.kind) {
    case eWeather_Sunbeams:
        CSunbeams::Update(uNow);
        break;
    case eWeather_Storm:
        CLightning::Update(s_w.amount);
        [[fallthrough]];
    case eWeather_Rain:
        CRain::Update(s_w.amount);
        break;
    case eWeather_Fog:
        CFog::Update(uNow);
        break;
    case eWeather_Snow:
        CSnow::Update(s_w.amount);
        break;
    default:
        break;
    }
}

void DrawEffect()
{
    switch (s_w.kind) {
    case eWeather_Sunbeams:
        CSunbeams::Draw(s_w.amount);
        break;
    case eWeather_Storm:
        CLightning::Draw();
        [[fallthrough]];
    case eWeather_Rain:
        CRain::Draw(s_w.amount);
        break;
    case eWeather_Fog:
        CFog::Draw(s_w.amount);
        break;
    case eWeather_Snow:
        CSnow::Draw(s_w.amount);
        break;
    default:
        break;
    }
}

// The game second of the last update: a clock set back moves the spell's
// times back with it, so the spell neither stalls for the lost time nor
// eases again.
u32 s_uLastNow = 0;

u32 Earlier(u32 u, u32 uBack) { return u > uBack ? u - uBack : 0; }

// Example: the clock drops from 1000 to 400, so an end at 1300 becomes 700 and the spell still has
// 300 seconds to run.
void FollowClockSetBack(u32 uNow)
{
    if (uNow < s_uLastNow) {
        const u32 uBack = s_uLastNow - uNow;
        s_w.start = Earlier(s_w.start, uBack);
        s_w.easeStart = Earlier(s_w.easeStart, uBack);
        // An end of 0 means never, so 0 is left alone and a shifted end stops at 1.
        if (s_w.end != 0)
            s_w.end = std::max(Earlier(s_w.end, uBack), 1u);
    }
    s_uLastNow = uNow;
}

void StartFadeOut(u32 uNow)
{
    // The zero target makes this run once per spell. If the end has already passed, the unsigned
    // difference wraps to a huge number, and the spell is left to EndSpell.
    if (s_w.amountTarget == 0.0f || s_w.end - uNow > c_uEase - 1)
        return;
    s_w.amountTarget = 0.0f;
    s_w.amountStart = s_w.amount;
    s_w.easeStart = uNow;
    // The veil shares easeStart and easeSpan with the amount, so its start must move too, or a
    // veil still easing would jump back.
    s_w.veilStart = s_w.veil;
    s_w.easeSpan = (i32)(s_w.end - uNow);
}

void UpdateAmount(u32 uNow)
{
    const f32 f = s_w.amountStart + (s_w.amountTarget - s_w.amountStart) * EaseProgress(uNow);
    s_w.amount = std::clamp(f, 0.0f, 1.0f);
}

void UpdateWetness(u32 uNow)
{
    const i64 iSince = SecondsSince(s_w.start, uNow);
    if (!IsRainKind(s_w.kind)) {
        // Drying takes twice as long as getting wet: from 50, a minute without rain leaves 50 - 25
        // = 25, a minute of rain gives 100.
        s_w.wetness = (i32)std::max<i64>(0, s_w.startWetness - iSince * 100 / 240);
        return;
    }
    const i64 iWet = s_w.startWetness + iSince * 100 / 120;
    if (iWet > c_iWetEnough)
        for (i32 iFrom : c_rainSent)
            CVillagerManager::ReplaceBehavior(iFrom, eBehavior_GetOutOfRain);
    s_w.wetness = (i32)std::min<i64>(100, iWet);
}

void UpdateVeil(u32 uNow)
{
    if (s_w.veil == s_w.veilTarget)
        return;
    const f32 f = s_w.veilStart + (s_w.veilTarget - s_w.veilStart) * EaseProgress(uNow);
    // EaseProgress goes past 1 after the span, so the value is held at the target from whichever
    // side it comes.
    s_w.veil = s_w.veilTarget > s_w.veilStart ? std::min(f, s_w.veilTarget) : std::max(f, s_w.veilTarget);
}

// After a clear spell any other kind may come, sunbeams only by day.
i32 KindAfterClear()
{
    // Rolls again until a kind is allowed; rain, storm, fog and snow pass at any hour, so the loop
    // can end by night too.
    for (;;) {
        const i32 k = RandomInt(eWeather_NumberOf);
        if (k != eWeather_Clear && (k != eWeather_Sunbeams || CDaylight::IsDay()))
            return k;
    }
}

void EndSpell(u32 uNow)
{
    if (s_w.end == 0 || uNow <= s_w.end)
        return;
    // Comes before SetKind, while kind still names the spell that is ending.
    if (IsRainKind(s_w.kind))
        for (i32 iBehavior : c_rainOnly)
            CVillagerManager::ReplaceBehavior(iBehavior, 0);
    if (s_w.nextKind != -1) {
        const i32 k = s_w.nextKind;
        // The preset is used up before the switch, so it decides one change only. Without a
        // preset, clear spells alternate with other kinds.
        s_w.nextKind = -1;
        CWeather::SetKind(k);
    } else if (s_w.kind != eWeather_Clear) {
        CWeather::SetKind(eWeather_Clear);
    } else {
        CWeather::SetKind(KindAfterClear());
    }
}

} // namespace

WeatherView GetWeatherView()
{
    WeatherView v;
    // ViewSize serves as the right and bottom edges, which is why the height below subtracts the
    // offset.
    v.rect = vyoRect{ViewOffset.x, ViewOffset.y, ViewSize.x, ViewSize.y};
    v.height = ViewSize.y - ViewOffset.y;
    v.screenWidth = HouseGameState()->GetScreenWidth();
    v.camera = Camera.GetOrigin();
    return v;
}

void CWeather::LoadImages()
{
    CFog::LoadImage();
    CSnow::LoadImage();
    CSunbeams::LoadImage();
}

void CWeather::FreeImages()
{
    CFog::FreeImage();
    CSnow::FreeImage();
    CSunbeams::FreeImage();
}

void CWeather::Reset()
{
    // A rain sound of the game before would loop on over a clear sky.
    CRain::StopSound();
    s_w = WeatherState();
    const u32 uNow = CGameClock::Now();
    s_uLastNow = uNow;
    const i32 iRoll = RandomInt(100);
    // In 80 of 100 cases the change after 30 seconds brings another clear spell; otherwise the
    // clock's minute picks the kind.
    if (iRoll >= 20) {
        SetKind(eWeather_Clear);
        s_w.nextKind = eWeather_Clear;
    } else {
        s_w.nextKind = KindFromClock(eWeather_Clear);
    }
    // Replaces the long end that SetKind may just have set, so it has to come after it.
    s_w.end = uNow + c_uFirstChange;
}

void CWeather::SetKind(i32 iKind)
{
    if (!IsKind(iKind))
        return;
    CRain::StopSound();
    CFog::Stop();
    s_w.kind = iKind;
    StartEffect(iKind);
    const u32 uNow = CGameClock::Now();
    s_uLastNow = uNow;
    // An end of 0 means no spell has been timed since the state was reset: the weather then begins
    // partly eased in. Later spells start at amount 0, while the veil eases on from its present
    // value. The veil line needs the target that StartEffect has set above.
    if (s_w.end == 0) {
        const f32 r = (f32)RandomInt(1000) / 1000.0f;
        s_w.veil = s_w.veilTarget * r;
        s_w.amount = r;
    } else {
        s_w.amount = 0.0f;
    }
    s_w.amountTarget = 1.0f;
    s_w.amountStart = s_w.amount;
    s_w.easeStart = uNow;
    s_w.veilStart = s_w.veil;
    s_w.easeSpan = (i32)c_uEase;
    // Clear spells last 900 to 2399 seconds, the others 360 to 719.
    if (iKind == eWeather_Clear)
        s_w.end = uNow + 900 + (u32)RandomInt(1500);
    else
        s_w.end = uNow + 360 + (u32)RandomInt(360);
    s_w.start = uNow;
    s_w.startWetness = s_w.wetness;
}

void CWeather::SetNextKind(i32 iKind)
{
    if (!IsKind(iKind))
        return;
    s_w.nextKind = iKind;
    s_uLastNow = CGameClock::Now();
    s_w.end = s_uLastNow + c_uFirstChange;
}

i32 CWeather::KindFromClock(i32 iAvoid)
{
    std::tm t{};
    if (!GetTimeSource()->ToLocal(GetUnixTime64(), t))
        t.tm_min = 0;
    // Minute 27 gives 27 % 6 = 3, a storm; the added 60 keeps a negative minute in range.
    i32 m = (t.tm_min % 60 + 60) % 60 % eWeather_NumberOf;
    if (((m == 4 || m == 5) && RandomInt(100) < 50) || m == iAvoid)
        m = (m + 1) % eWeather_NumberOf;
    return m;
}

i32 CWeather::GetKind() { return s_w.kind; }
bool CWeather::IsRaining() { return IsRainKind(s_w.kind); }
const WeatherState& CWeather::GetState() { return s_w; }

// The order matters: the times are corrected for a clock set back before anything measures from
// them, the fade out begins before the amount is computed, and EndSpell comes last because it may
// replace the whole spell.
void CWeather::Update()
{
    const u32 uNow = CGameClock::Now();
    FollowClockSetBack(uNow);
    UpdateEffect(uNow);
    StartFadeOut(uNow);
    UpdateAmount(uNow);
    UpdateWetness(uNow);
    UpdateVeil(uNow);
    EndSpell(uNow);
}

void CWeather::Draw()
{
    vyoGraphics* g = vyoGraphics::Instance();
    const bool bDay = CDaylight::IsDay();
    if (g && bDay && s_w.veil > 0.0f) {
        vyoRect view = GetWeatherView().rect;
        g->FillRectRGBA(&view, 0.3f, 0.3f, 0.3f, s_w.veil);
    }
    DrawEffect();
    // By night the mask goes over the effect and takes the place of the veil.
    if (!bDay)
        CDaylight::DrawNightMask();
}
