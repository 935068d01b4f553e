#pragma once
// The snow: flakes falling over the screen in four layers (layer 0 the
// nearest), and the flakes that settle on open ground in the house world and
// fade there, drawn through the world draw list beneath everything that
// stands in the house. Settled flakes go on fading after the snow has ended.
#include "core/vyoTypes.h"

constexpr i32 Snow_c_iNumLayers = 4;
constexpr i32 Snow_c_iFlakesPerLayer = 32;
constexpr i32 Snow_c_iNumSettled = 256;

struct SnowFlake {
    f32 x = 0.0f, y = 0.0f; // screen
    f32 dx = 0.0f;
    f32 dy = 0.0f; // fall speed
    f32 phase = 0.0f;
};

struct SettledFlake {
    bool free = true;
    i32 x = 0, y = 0; // world
    f32 alpha = 0.0f;
    i32 layer = 0;
};

class CSnow {
public:
    // The snowflake image, and the world draw list's callback for settled
    // flakes.
    static void LoadImage();
    static void FreeImage();

    static void Start();
    static void Update(f32 fAmount);
    static void Draw(f32 fAmount);

    // Puts the settled flakes into the world draw list (every frame,
    // whatever the weather).
    static void QueueSettledFlakes();
    // The draw list's callback: draws settled flake iEntry and fades it.
    static void DrawSettledFlake(i32 iEntry);

    static const SnowFlake& GetFlake(i32 iLayer, i32 i);
    static const SettledFlake& GetSettled(i32 iEntry);
    static i32 GetSettledCount();
};
