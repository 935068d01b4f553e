// The rain over the screen and the storm's lightning.
#include "House/Camera.h"
#include "House/ContentMap.h"
#include "House/WeatherEffects.h"
#include "Utils/SoundBank.h"
#include "Utils/SoundIds.h"
#include "Villagers/FloatingAnim.h"
#include "core/vyoRandom.h"
#include "core/vyoTime.h"
#include "graphics/vyoGraphics.h"
#include <cmath>

namespace {

constexpr i32 c_iRippleTerrainWater = 4;
constexpr i32 c_iRippleTerrainDeep = 5;
constexpr i32 c_iOpenGround = 2;
constexpr i32 c_iSplashesAtFullRain = 128;
// The least time from one burst of flashes to the next, ms.
constexpr u32 c_uBurstGap = 20001;
constexpr vyoColor c_dropColour = vyoMakeColor(0x7F, 0x7F, 0x7F, 0xFF);

RainDrop s_drops[Weather_c_iNumDrops];
vyoPoint s_rainCamera;
LightningState s_lightning;

// The drops a partial amount shows: those with index k < amount x count.
i32 VisibleDrops(f32 fAmount)
{
    const f32 f = std::ceil(fAmount * (f32)Weather_c_iNumDrops);
    return f <= 0.0f ? 0 : (f >= (f32)Weather_c_iNumDrops ? Weather_c_iNumDrops : (i32)f);
}

// Now and then a ripple on water or a splash on open ground, while the
// effects pool is not yet crowded with them.
void SpawnSplash(f32 fAmount)
{
    const i32 iLive = CFloatingAnim::CountOfKind(eEffect_Raindrops) + CFloatingAnim::CountOfKind(eEffect_Splash);
    if (!(fAmount * (f32)c_iSplashesAtFullRain > (f32)iLive))
        return;
    const vyoPoint s = Camera.RandomPointInView();
    const vyoPoint origin = Camera.GetOrigin();
    const vyoPoint pt(s.x + origin.x, s.y + origin.y);
    if (!Camera.IsInView(pt))
        return;
    const i32 iTerrain = ContentMap.GetTerrain(pt);
    if (iTerrain == c_iRippleTerrainWater || iTerrain == c_iRippleTerrainDeep)
        CFloatingAnim::Spawn(eEffect_Splash, pt, 1, false, eEffectMotion_None, 1, false);
    else if (iTerrain == c_iOpenGround)
        CFloatingAnim::Spawn(eEffect_Raindrops, pt, 1, false, eEffectMotion_None, 3, false);
}

// Tick comparisons by the signed difference, so they hold across the
// 32-bit tick's wrap.
i32 TicksFrom(u32 uFrom, u32 uTo) { return (i32)(uTo - uFrom); }

u32 QuietDelay() { return 15000 + (u32)RandomInt(25000); }

} // namespace

void CRain::Start(bool bSound)
{
    const WeatherView v = GetWeatherView();
    for (RainDrop& d : s_drops) {
        d.x = RandomInt(v.screenWidth);
        d.y = RandomInt(Weather_c_iScreenHeight);
        d.dx = 10 + RandomInt(2);
        d.dy = 20 + RandomInt(40);
        d.px = d.x;
        d.py = d.y;
    }
    s_rainCamera = v.camera;
    if (bSound)
        CSoundBank::PlayEx(eSound_Rain, true, 1.0f);
}

void CRain::StopSound() { CSoundBank::Stop(eSound_Rain); }

void CRain::Update(f32 fAmount)
{
    const WeatherView v = GetWeatherView();
    for (RainDrop& d : s_drops) {
        if (d.y > v.rect.y2)
            d.y -= v.height + 60;
        d.px = d.x;
        d.py = d.y;
        d.x += d.dx;
        d.y += d.dy;
    }
    SpawnSplash(fAmount);
    CSoundBank::SetVolume(eSound_Rain, fAmount);
}

void CRain::Draw(f32 fAmount)
{
    const WeatherView v = GetWeatherView();
    vyoGraphics* g = vyoGraphics::Instance();
    const i32 n = VisibleDrops(fAmount);
    for (i32 i = 0; g && i < n; ++i) {
        const RainDrop& d = s_drops[i];
        const f32 fAlpha = (f32)d.dy * 0.7f / 60.0f;
        g->DrawLine(d.x, d.y, d.px, d.py, c_dropColour, fAlpha, fAlpha);
    }
    // The drops fall over the screen, not the world: a moved view carries
    // them along, and those it pushes off are put back anywhere across the
    // screen's whole width.
    const i32 iMoveX = v.camera.x - s_rainCamera.x;
    const i32 iMoveY = v.camera.y - s_rainCamera.y;
    for (RainDrop& d : s_drops) {
        d.x -= iMoveX;
        d.y -= iMoveY;
        d.px -= iMoveX;
        d.py -= iMoveY;
        if (d.x >= v.rect.x1 - 20 && d.x <= v.rect.x2 && d.y >= v.rect.y1 - 20 && d.y <= v.rect.y2)
            continue;
        d.x = RandomInt(v.screenWidth);
        d.y = RandomInt(v.height);
        d.px = d.x - d.dx;
        d.py = d.y - d.dy;
    }
    s_rainCamera = v.camera;
}

const RainDrop& CRain::GetDrop(i32 i) { return s_drops[i < 0 || i >= Weather_c_iNumDrops ? 0 : i]; }

void CLightning::Start(bool bThunder)
{
    // Times from the tick of the start, so that the comparisons never span
    // half the tick's range: the first flash is due at once, and the last
    // burst lies long enough back for a burst to come with it.
    const u32 t = GetTickMs();
    s_lightning = LightningState();
    s_lightning.nextEvent = t;
    s_lightning.burstStart = t - c_uBurstGap;
    if (bThunder)
        CSoundBank::Play(eSound_Thunder);
}

void CLightning::Update(f32 fAmount)
{
    // No lightning while the storm eases in or out.
    if (fAmount != 1.0f) {
        s_lightning.flash = false;
        return;
    }
    const u32 t = GetTickMs();
    if (TicksFrom(s_lightning.nextEvent, t) <= 0)
        return;
    if (!s_lightning.flash) {
        // On for one frame.
        s_lightning.flash = true;
        CSoundBank::PlayAtVolume(eSound_Lightning, 0.6f);
        return;
    }
    s_lightning.flash = false;
    const i32 iSinceBurst = TicksFrom(s_lightning.burstStart, t);
    u32 uDelay = 0;
    if (s_lightning.burst) {
        if (iSinceBurst >= 0 && iSinceBurst < 151) {
            uDelay = 50;
        } else {
            s_lightning.burst = false;
            uDelay = QuietDelay();
        }
    } else if (iSinceBurst >= (i32)c_uBurstGap) {
        const i32 iRoll = RandomInt(100);
        s_lightning.burstStart = t;
        if (iRoll <= 29) {
            s_lightning.burst = true;
            uDelay = 50;
        } else {
            uDelay = QuietDelay();
        }
    } else {
        uDelay = QuietDelay();
    }
    s_lightning.nextEvent = uDelay + GetTickMs();
}

void CLightning::Draw()
{
    vyoGraphics* g = vyoGraphics::Instance();
    if (!g || !s_lightning.flash)
        return;
    vyoRect view = GetWeatherView().rect;
    g->FillRect(&view, vyoMakeColor(0xE0, 0xF0, 0xFF, 0x7F));
}

const LightningState& CLightning::GetState() { return s_lightning; }
