#pragma once
// The weather over the house: one kind at a time for a random spell, with
// its effect easing in and out, a grey veil by day and the night mask.
//
// Times are game seconds (CGameClock::Now). A spell eases in over 30 s and
// out over its last 30 s; the amount (0-1) says how much of the effect
// shows. Nothing here is saved: a new game and a load reset it, and the
// first change comes 30 s later. Main thread only.
#include "core/vyoTypes.h"

enum eWeather : i32 {
    eWeather_Clear = 0,
    eWeather_Sunbeams = 1,
    eWeather_Rain = 2,
    eWeather_Storm = 3,
    eWeather_Fog = 4,
    eWeather_Snow = 5,
    eWeather_NumberOf = 6,
};

struct WeatherState {
    i32 kind = eWeather_Clear;
    i32 nextKind = -1;        // preset for the next change; -1: none
    u32 end = 0;              // the change comes once Now passes it; 0: never
    u32 start = 0;            // the last change of kind
    i32 startWetness = 0;     // the wetness at the last change of kind
    i32 wetness = 0;          // 0-100
    f32 veilTarget = 0.0f;    // 0, 0.2 or 0.3
    f32 veil = 0.0f;
    f32 veilStart = 0.0f;
    f32 amountTarget = 0.0f;  // 1 while the spell runs, 0 in its last 30 s
    f32 amount = 0.0f;        // 0-1
    f32 amountStart = 0.0f;
    u32 easeStart = 0;
    i32 easeSpan = 0;         // seconds; 0: at the target at once
};

class CWeather {
public:
    // The fog image, the snowflake image and the sunbeam strip: loaded in
    // the first loading step, freed at shutdown.
    static void LoadImages();
    static void FreeImages();

    // A new game, and before a saved game is loaded: clear sky, and a
    // change 30 game seconds later.
    static void Reset();
    // Switches to weather iKind at once, with a fresh spell; a kind outside
    // eWeather_Clear..eWeather_Snow is refused.
    static void SetKind(i32 iKind);
    // Presets the kind that follows; the change comes 30 game seconds later.
    static void SetNextKind(i32 iKind);
    // A kind from the local clock's minute, never iAvoid.
    static i32 KindFromClock(i32 iAvoid);
    // The current kind (eWeather_...).
    static i32 GetKind();
    // Rain or storm.
    static bool IsRaining();
    static const WeatherState& GetState();
    // Once per house-scene tick unless the game is frozen.
    static void Update();
    // After the world draw list and the upper house overlays, before the
    // butterflies.
    static void Draw();
};
