#pragma once
// The effects the weather runs: rain drops over the screen with ripples and
// splashes on the ground, the storm's lightning, sunbeams and fog patches in
// the world. Each effect keeps its state between spells; its Start sets it
// up afresh. The weather hands them its amount (0-1) and the game second.
// Drops and flakes live in screen pixels, beams and patches in world pixels.
#include "core/vyoTypes.h"

class vyoImage;
class vyoImageGrid;

constexpr i32 Weather_c_iNumDrops = 512;
constexpr i32 Weather_c_iNumBeams = 64;
constexpr i32 Weather_c_iNumFogLayers = 4;
constexpr i32 Weather_c_iFogPerLayer = 64;
// Game pixels; the screen's width is 800 or 1066.
constexpr i32 Weather_c_iScreenHeight = 600;

// The part of the screen that shows the world, and the screen's width.
struct WeatherView {
    vyoRect rect;       // {left, top, right, bottom}
    i32 height = 0;
    i32 screenWidth = 0;
    vyoPoint camera;    // the world point at the screen's top-left corner
};
WeatherView GetWeatherView();

struct RainDrop {
    i32 x = 0, y = 0;
    i32 px = 0, py = 0; // the point before the last step
    i32 dx = 0, dy = 0;
};

class CRain {
public:
    static void Start(bool bSound);
    static void StopSound();
    static void Update(f32 fAmount);
    static void Draw(f32 fAmount);
    static const RainDrop& GetDrop(i32 i);
};

struct LightningState {
    bool flash = false;
    bool burst = false;
    u32 nextEvent = 0;  // tick ms
    u32 burstStart = 0; // tick ms
};

class CLightning {
public:
    static void Start(bool bThunder);
    static void Update(f32 fAmount);
    static void Draw();
    static const LightningState& GetState();
};

// A sunbeam or a fog patch: it brightens, holds, darkens, and moves on
// while dark.
struct FadingPatch {
    f32 x = 0.0f, y = 0.0f; // world
    f32 alpha = 0.0f;
    u32 hold = 0; // game seconds; 0: not holding
    bool rising = true;
};

class CSunbeams {
public:
    static void LoadImage();
    static void FreeImage();
    static void Start();
    static void Update(u32 uNow);
    static void Draw(f32 fAmount);
    static const FadingPatch& GetBeam(i32 i);
};

class CFog {
public:
    static void LoadImage();
    static void FreeImage();
    static void Start();
    // Lets the random positional sounds start again.
    static void Stop();
    static void Update(u32 uNow);
    static void Draw(f32 fAmount);
    static const FadingPatch& GetPatch(i32 iLayer, i32 i);
};
