#pragma once
// The hour of the day a test sets until the daylight exists.
#include "Utils/StandinSeam.h"
#include "core/vyoTypes.h"

struct DaylightStandinRecord {
    f32 fHour = 0.0f; // midnight, as a house that is never in daylight
};
using DaylightStandin = CStandinSeam<DaylightStandinRecord>;
