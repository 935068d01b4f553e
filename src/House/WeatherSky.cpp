// Sunbeams and fog: patches in the world that brighten, hold, darken and
// move on.
#include "House/WeatherEffects.h"
#include "House/Daylight.h"
#include "House/WorldMap.h"
#include "Utils/EnvironmentalSound.h"
#include "Utils/ImageIds.h"
#include "Utils/ImageManager.h"
#include "core/vyoRandom.h"
#include "graphics/vyoGraphics.h"
#include "graphics/vyoImageGrid.h"

namespace {

constexpr f32 c_fFadeStep = 0.005f;
// Beams and patches hang from a point above the one drawn.
constexpr i32 c_iRaise = 300;
constexpr f32 c_fBeamFadeHeight = 120.0f;

// Room around a frame for the atlas entry's own offsets.
constexpr i32 c_iCullMargin = 64;

FadingPatch s_beams[Weather_c_iNumBeams];
FadingPatch s_fog[Weather_c_iNumFogLayers][Weather_c_iFogPerLayer];
vyoGraphics* Graphics() { return vyoGraphics::Instance(); }

vyoImageGrid* s_pBeamStrip = nullptr;
vyoImageGrid* s_pFogStrip = nullptr;
vyoPoint s_fogCamera;

void PlaceAtRandom(FadingPatch& p)
{
    const vyoPoint pt = CWorldMap::RandomPoint();
    p.x = (f32)pt.x;
    p.y = (f32)(pt.y - c_iRaise);
}

void StartPatch(FadingPatch& p)
{
    p.alpha = 0.0f;
    PlaceAtRandom(p);
    p.hold = 0;
    p.rising = true;
}

// A patch brightens for 200 frames, stays bright until a 1-in-100 draw
// passes (and again after a hold of 1-4 s), darkens, and stays dark, moving
// every frame, until another 1-in-100 draw. The thresholds are drawn anew
// every frame.
void FadeStep(FadingPatch& p, u32 uNow)
{
    if (p.rising) {
        p.alpha += c_fFadeStep;
        const f32 fTop = 100.0f / (f32)(RandomInt(100) + 100) + 0.5f;
        if (p.alpha >= fTop) {
            if (p.hold == 0)
                p.hold = uNow + (u32)RandomInt(4) + 1;
            else if (uNow >= p.hold)
                p.rising = false;
        }
    } else {
        p.alpha -= c_fFadeStep;
        const f32 fBottom = -100.0f / (f32)(RandomInt(100) + 100) + 0.5f;
        if (p.alpha <= fBottom) {
            p.rising = true;
            p.hold = 0;
        }
    }
    if (p.alpha >= 1.0f) {
        p.alpha = 1.0f;
    } else if (p.alpha <= 0.0f) {
        p.alpha = 0.0f;
        PlaceAtRandom(p);
    }
}

// Whether frame 0 of pStrip drawn at screen point (x, y) at fAlpha can be
// seen. Beams and patches lie anywhere in the world, most of them far from
// the view, and many are dark: those cost the batcher nothing.
bool CanShow(const vyoImageGrid* pStrip, i32 x, i32 y, f32 fAlpha, i32 iScreenWidth)
{
    if (!pStrip || fAlpha <= 0.0f)
        return false;
    const i32 w = pStrip->GetCellDrawnWidth() + c_iCullMargin;
    const i32 h = pStrip->GetCellDrawnHeight() + c_iCullMargin;
    return x + w > 0 && x - c_iCullMargin < iScreenWidth && y + h > 0 && y - c_iCullMargin < Weather_c_iScreenHeight;
}

void LoadStrip(vyoImageGrid*& rpStrip, i32 iImage)
{
    if (!rpStrip)
        rpStrip = CImageManager::Instance()->GetStrip(iImage);
}

void FreeStrip(vyoImageGrid*& rpStrip, i32 iImage)
{
    if (!rpStrip)
        return;
    CImageManager::Instance()->Release(iImage, false);
    rpStrip = nullptr;
}

} // namespace

void CSunbeams::LoadImage() { LoadStrip(s_pBeamStrip, eImage_Sunbeam); }
void CSunbeams::FreeImage() { FreeStrip(s_pBeamStrip, eImage_Sunbeam); }

void CSunbeams::Start()
{
    for (FadingPatch& b : s_beams)
        StartPatch(b);
}

void CSunbeams::Update(u32 uNow)
{
    for (FadingPatch& b : s_beams)
        FadeStep(b, uNow);
}

void CSunbeams::Draw(f32 fAmount)
{
    vyoGraphics* g = Graphics();
    if (!g || !CDaylight::IsDay())
        return;
    const WeatherView v = GetWeatherView();
    for (const FadingPatch& b : s_beams) {
        const i32 sy = (i32)b.y - v.camera.y;
        if (sy > 0)
            continue;
        // A beam fades out as its top comes down to the screen's edge.
        const f32 fFade = (f32)sy < -c_fBeamFadeHeight ? 1.0f : (f32)sy / -c_fBeamFadeHeight;
        const i32 sx = (i32)b.x - v.camera.x;
        const f32 fAlpha = fFade * b.alpha * fAmount;
        if (CanShow(s_pBeamStrip, sx, sy, fAlpha, v.screenWidth))
            g->DrawFrameAlpha(s_pBeamStrip, sx, sy, 0, fAlpha);
    }
}

const FadingPatch& CSunbeams::GetBeam(i32 i) { return s_beams[i < 0 || i >= Weather_c_iNumBeams ? 0 : i]; }

void CFog::LoadImage() { LoadStrip(s_pFogStrip, eImage_MapFog); }
void CFog::FreeImage() { FreeStrip(s_pFogStrip, eImage_MapFog); }

void CFog::Start()
{
    for (auto& layer : s_fog)
        for (FadingPatch& p : layer)
            StartPatch(p);
    s_fogCamera = GetWeatherView().camera;
    // Fog muffles the house: no random sounds start until it lifts.
    CEnvironmentalSound::HoldRandom();
}

void CFog::Stop() { CEnvironmentalSound::ReleaseRandom(); }

void CFog::Update(u32 uNow)
{
    for (auto& layer : s_fog)
        for (FadingPatch& p : layer)
            FadeStep(p, uNow);
    for (i32 i = 0; i < Weather_c_iNumFogLayers; ++i)
        for (FadingPatch& p : s_fog[i])
            p.x -= (f32)(i + 1) * 0.2f;
}

void CFog::Draw(f32 fAmount)
{
    vyoGraphics* g = Graphics();
    const WeatherView v = GetWeatherView();
    const vyoPoint cam = v.camera;
    const i32 iMoveX = cam.x - s_fogCamera.x;
    const i32 iMoveY = cam.y - s_fogCamera.y;
    for (i32 i = 0; i < Weather_c_iNumFogLayers; ++i) {
        // Nearer layers are denser and move more with the view.
        const f32 fDepth = (f32)(i + 1) * 0.25f;
        for (FadingPatch& p : s_fog[i]) {
            const i32 sx = (i32)p.x - cam.x, sy = (i32)p.y - cam.y;
            const f32 fAlpha = fDepth * p.alpha * fAmount;
            if (g && CanShow(s_pFogStrip, sx, sy, fAlpha, v.screenWidth))
                g->DrawFrameAlpha(s_pFogStrip, sx, sy, 0, fAlpha);
            p.x -= (f32)((i + 1) * iMoveX) * 0.075f;
            p.y -= (f32)((i + 1) * iMoveY) * 0.075f;
        }
    }
    s_fogCamera = cam;
}

const FadingPatch& CFog::GetPatch(i32 iLayer, i32 i)
{
    if (iLayer < 0 || iLayer >= Weather_c_iNumFogLayers || i < 0 || i >= Weather_c_iFogPerLayer)
        return s_fog[0][0];
    return s_fog[iLayer][i];
}
