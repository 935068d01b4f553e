#pragma once
// The game's day and night: the local clock's hour against today's sunrise
// and sunset, and a forced daytime that bottled sunshine buys.
//
// The hour is the device's local clock hour (shifted by 12 with the game's
// day/night swap option, and by the light-source editor's offset). Sunrise
// and sunset are those of one fixed place, computed once per local day with
// the sunrise equation and shown in that place's own zone. The queries turn
// the wall clock into the local calendar once a minute and ask the game
// clock about a forced day once a second, so they cost little; a clock set
// back or jumping ahead is followed at the next query. Nothing here is
// saved. Main thread only.
#include "core/vyoTypes.h"

class vyoImageGrid;

constexpr i32 Daylight_c_iNumLightSources = 26;

// A light over the night mask; only the light-source editor places them.
struct LightSource {
    i32 kind = 0;             // 0 empty, 1-11 the mask's size
    i32 x = 0, y = 0;         // world point of the light's centre
    u8 animated = 0;          // kinds 1 and 2
    i32 width = 0, height = 0;  // frame 0 of the mask
    vyoImageGrid* pMask = nullptr;
    i32 maskImage = 0;        // the image id pMask holds a reference to
    i32 frameCount = 0;
    i32 frame = 0;
    i32 timer = 0;
};

class CDaylight {
public:
    static constexpr f32 c_fLatitude = 37.7833f;
    // Degrees west.
    static constexpr f32 c_fLongitude = 122.45f;

    // Loading step 1: empties the lights, recomputes the sun times and ends
    // any forced day (Reset); Release, at shutdown, lets go of the masks.
    static void Load();
    static void Reset();
    static void Release();

    // 0-24.
    static f32 GetHour();
    // Between sunrise and sunset, or while a forced day runs.
    static bool IsDay();
    // Between sunrise and two hours after sunset, or while a forced day
    // runs.
    static bool IsDayOrDusk();
    static bool IsMorning();
    static bool IsMidday();
    // From 17 to five hours after sunset; never while a forced day runs.
    static bool IsEvening();

    // Daytime for uSeconds more game seconds, added to a forced day that
    // still runs.
    static void ForceDay(u32 uSeconds);
    // The game second the forced day ends at; 0: none.
    static u32 GetForcedDayEnd();
    // A new or loaded game restarts the game clock, against which the end
    // was set.
    static void EndForcedDay();

    // Today's sun times, in hours of the local clock (recomputed first when
    // the day has changed).
    static f32 GetSunrise();
    static f32 GetSunset();
    static f32 GetTwilight();
    // The hour of day iDay's sunrise (bRise) or sunset for a place at
    // fLatitude north and fLongitude west, in the place's zone, on the
    // device's local clock.
    static f32 SunEventHour(i32 iDay, bool bRise, f32 fLatitude, f32 fLongitude);
    static f32 DayLengthHours(i32 iDay, f32 fLatitude);

    // The night mask's opacity (0-1) at fHour, for today's sun times; the
    // dusk that holds it at 0.65 goes by the clock's own hour.
    static f32 DarknessAt(f32 fHour);
    static f32 GetDarkness();
    // The night mask over the whole world, seen through the house camera,
    // then the lights.
    static void DrawNightMask();

    // Hours added to the local clock; the light-source editor sets it.
    static f32 GetHourOffset();
    static void SetHourOffset(f32 fHours);

    // The light-source editor's table. An entry of the same kind at the
    // same point is not added twice; a full table ignores an addition.
    static void AddLightSource(i32 iKind, vyoPoint pt);
    // The mask of the entry's kind, frame 0's size and the frame count
    // (kinds outside 1-11 load nothing); after the editor changed the kind.
    static void LoadLightSourceImage(i32 iEntry);
    static void RemoveLightSource(i32 iEntry);
    // The first light whose square of side iSize, centred on it, holds pt;
    // -1 when none.
    static i32 FindLightSourceAt(vyoPoint pt, i32 iSize);
    // The table is not kept between runs.
    static void SaveLightSources();
    // Null for an index outside the table.
    static LightSource* GetLightSource(i32 iEntry);
};
