#pragma once
// The weather over the house: one kind at a time for a random spell, with
// its effect easing in and out, a grey veil by day and the night mask.
#include "core/vyoTypes.h"

enum eWeather : i32 {
    eWeather_Clear = 0,
    eWeather_Sunbeams = 1,
    eWeather_Rain = 2,
    eWeather_Storm = 3,
    eWeather_Fog = 4,
    eWeather_Snow = 5,
};

class CWeather {
public:
    // The fog image, the daylight object, the snowflake image and the
    // sunbeam strip: loaded in the first loading step, freed at shutdown.
    static void LoadImages();
    static void FreeImages();

    // Switches to weather iKind at once, with a fresh spell.
    static void SetKind(i32 iKind);
    // Presets the kind that follows; the change comes 30 game seconds later.
    static void SetNextKind(i32 iKind);
    // The current kind (eWeather_...).
    static i32 GetKind();
    // Once per house-scene tick unless the game is frozen.
    static void Update();
    // After the world draw list and the upper house overlays, before the
    // butterflies.
    static void Draw();
};
