/*
 * Keeps two sets of flakes in fixed arrays, one in screen and one in world coordinates. Update
 * lets the visible flakes fall and tests the ground under those that are low enough; a landing
 * fills a settled entry and sends the flake back to the top. Draw paints the falling flakes and
 * shifts them against the camera's movement since the last Draw. QueueSettledFlakes queues the
 * settled entries, which come back through DrawSettledFlake to be drawn, faded and freed. Start
 * must come before the first Update, as it scatters the flakes and gives them their fall speed.
 */
#include "House/Snow.h"
#include "House/ContentMap.h"
#include "House/WeatherEffects.h"
#include "House/WorldMap.h"
#include "Utils/ImageIds.h"
#include "Utils/ImageManager.h"
#include "Utils/SceneManager.h"
#include "core/vyoRandom.h"
#include "graphics/vyoGraphics.h"
#include <cmath>

namespace {

constexpr i32 c_iOpenGround = 2;
constexpr i32 c_iSettledLayer = 3;
constexpr f32 c_fTwoPi = 2.0f * 3.141592f;

SnowFlake s_flakes[Snow_c_iNumLayers][Snow_c_iFlakesPerLayer];
SettledFlake s_settled[Snow_c_iNumSettled];
// Equals the number of entries whose free is false: Settle raises it, FreeSettled lowers it and
// Start zeroes it.
i32 s_iSettledCount = 0;
vyoImageGrid* s_pFlake = nullptr;
vyoPoint s_camera;

// The flakes a partial amount shows: those with index j < amount x count.
i32 VisibleFlakes(f32 fAmount)
{
    // Rounding up shows a flake in each layer as soon as the amount is above 0: 0.1 gives
    // ceil(3.2) = 4 of 32.
    const f32 f = std::ceil(fAmount * (f32)Snow_c_iFlakesPerLayer);
    return f <= 0.0f ? 0 : (f >= (f32)Snow_c_iFlakesPerLayer ? Snow_c_iFlakesPerLayer : (i32)f);
}

// Farther layers are smaller, fainter and slower.
i32 LayerPercent(i32 iLayer) { return (i32)(100.0f - 50.0f * (f32)iLayer / 3.0f); }
f32 LayerAlpha(i32 iLayer) { return 1.0f - 0.4f * (f32)iLayer / 3.0f; }
f32 LayerSpeed(i32 iLayer) { return 1.0f - 0.5f * (f32)iLayer / 3.0f; }

void RestartAtTop(SnowFlake& f, i32 iScreenWidth)
{
    f.x = (f32)RandomInt(iScreenWidth);
    f.y = 0.0f;
}

// A flake that reaches open ground settles there while an entry is free.
bool Settle(vyoPoint pt, i32 iLayer)
{
    if (!CWorldMap::IsInside(pt) || ContentMap.GetTerrain(pt) != c_iOpenGround || ContentMap.IsBlocking(pt))
        return false;
    // With all entries taken nothing is stored, yet the flake still counts as landed and restarts
    // at the top.
    for (SettledFlake& s : s_settled) {
        if (!s.free)
            continue;
        s = SettledFlake{false, pt.x, pt.y, 1.0f, iLayer};
        ++s_iSettledCount;
        break;
    }
    return true;
}

void FallOne(SnowFlake& f, i32 iLayer, const WeatherView& v)
{
    // A quarter of the view height is one layer's landing band: at height 600, layer 0 lands below
    // a line between 450 and 599, layer 3 below one between 0 and 149. The line is drawn anew on
    // each call, and a flake over ground that refuses it goes on falling.
    const i32 q = v.height / 4;
    if (f.y > (f32)v.rect.y2)
        f.y -= (f32)(v.height + 60);
    const i32 iSway = RandomInt(4);
    // The phase turns by 0 to 18 degrees a call, so the drift swings between right and left by at
    // most 3 pixels.
    f.dx = std::cos(f.phase) * (f32)iSway;
    f.x += f.dx * LayerSpeed(iLayer);
    f.y += f.dy * LayerSpeed(iLayer);
    const i32 iTurn = RandomInt(4);
    f.phase += (f32)iTurn * c_fTwoPi / 60.0f;
    // Nearer layers fall further down the screen before they land.
    const i32 iGround = (3 - iLayer) * q + RandomInt(q);
    if (f.y <= (f32)iGround)
        return;
    const vyoPoint pt((i32)f.x + v.camera.x, (i32)f.y + v.camera.y);
    if (Settle(pt, iLayer))
        RestartAtTop(f, v.screenWidth);
}

void FreeSettled(SettledFlake& s)
{
    s.free = true;
    --s_iSettledCount;
}

} // namespace

void CSnow::LoadImage()
{
    if (!s_pFlake)
        s_pFlake = CImageManager::Instance()->GetStrip(eImage_Snowflake);
    CSceneManager::SetOwnerCallback(eSceneElement_Weather, DrawSettledFlake);
}

void CSnow::FreeImage()
{
    CSceneManager::SetOwnerCallback(eSceneElement_Weather, nullptr);
    if (!s_pFlake)
        return;
    CImageManager::Instance()->Release(eImage_Snowflake, false);
    s_pFlake = nullptr;
}

void CSnow::Start()
{
    const WeatherView v = GetWeatherView();
    for (auto& layer : s_flakes)
        for (SnowFlake& f : layer) {
            f.x = (f32)RandomInt(v.screenWidth);
            f.y = (f32)RandomInt(Weather_c_iScreenHeight);
            f.dx = 0.0f;
            f.dy = (f32)(2 + RandomInt(6));
            f.phase = 0.0f;
        }
    for (SettledFlake& s : s_settled)
        s = SettledFlake();
    s_iSettledCount = 0;
    // Taking the current camera here keeps the first Draw from seeing a jump since an earlier
    // snowfall.
    s_camera = v.camera;
}

void CSnow::Update(f32 fAmount)
{
    const WeatherView v = GetWeatherView();
    const i32 n = VisibleFlakes(fAmount);
    for (i32 i = 0; i < Snow_c_iNumLayers; ++i)
        for (i32 j = 0; j < n; ++j)
            FallOne(s_flakes[i][j], i, v);
}

void CSnow::Draw(f32 fAmount)
{
    vyoGraphics* g = vyoGraphics::Instance();
    const WeatherView v = GetWeatherView();
    const i32 iMoveX = v.camera.x - s_camera.x;
    const i32 iMoveY = v.camera.y - s_camera.y;
    const i32 n = VisibleFlakes(fAmount);
    for (i32 i = 0; i < Snow_c_iNumLayers; ++i)
        for (i32 j = 0; j < n; ++j) {
            SnowFlake& f = s_flakes[i][j];
            if (g)
                g->DrawFrameScaledAlpha(s_pFlake, (i32)f.x, (i32)f.y, 0, LayerPercent(i), true, LayerAlpha(i));
            // A camera move of 40 pixels shifts layer 0 by 3 pixels and layer 3 by 12, visible
            // from the next Draw on.
            f.x -= (f32)((i + 1) * iMoveX) * 0.075f;
            f.y -= (f32)((i + 1) * iMoveY) * 0.075f;
            if (f.x < (f32)(v.rect.x1 - 20) || f.x > (f32)v.rect.x2 || f.y < (f32)(v.rect.y1 - 20) || f.y > (f32)v.rect.y2)
                RestartAtTop(f, v.screenWidth);
        }
    s_camera = v.camera;
}

void CSnow::QueueSettledFlakes()
{
    for (i32 i = 0; i < Snow_c_iNumSettled; ++i)
        if (!s_settled[i].free)
            CSceneManager::AddElement(eSceneElement_Weather, i, c_iSettledLayer, 0);
}

void CSnow::DrawSettledFlake(i32 iEntry)
{
    if (iEntry < 0 || iEntry >= Snow_c_iNumSettled || s_settled[iEntry].free)
        return;
    SettledFlake& s = s_settled[iEntry];
    if (vyoGraphics* g = vyoGraphics::Instance()) {
        const vyoPoint cam = GetWeatherView().camera;
        g->DrawFrameScaledAlpha(s_pFlake, s.x - cam.x, s.y - cam.y, 0, LayerPercent(s.layer), true, s.alpha);
    }
    // About 94 frames on average from full to gone.
    s.alpha -= (f32)(10 + RandomInt(15)) / 1600.0f;
    if (s.alpha <= 0.0f)
        FreeSettled(s);
}

const SnowFlake& CSnow::GetFlake(i32 iLayer, i32 i)
{
    if (iLayer < 0 || iLayer >= Snow_c_iNumLayers || i < 0 || i >= Snow_c_iFlakesPerLayer)
        return s_flakes[0][0];
    return s_flakes[iLayer][i];
}

const SettledFlake& CSnow::GetSettled(i32 iEntry) { return s_settled[iEntry < 0 || iEntry >= Snow_c_iNumSettled ? 0 : iEntry]; }
i32 CSnow::GetSettledCount() { return s_iSettledCount; }
