#pragma once
// The game's day and night: the local clock's hour against today's sunrise
// and sunset, and a forced daytime that bottled sunshine buys.
#include "core/vyoTypes.h"

class CDaylight {
public:
    // Between sunrise and sunset, or while a forced day runs.
    static bool IsDay();
    // Between sunrise and two hours after sunset, or while a forced day
    // runs.
    static bool IsDayOrDusk();
    // The hour of the day, 0..24 with the minutes as a fraction.
    static f32 GetHour();
};
