#pragma once
// What the house states were asked until they exist: how often a state was
// switched on and off, the last of each, and the last value set.
#include "Utils/StandinSeam.h"
#include "core/vyoTypes.h"

struct EnvironmentStandinRecord {
    i32 iStarts = 0;
    i32 iLastStarted = -1;
    i32 iStops = 0;
    i32 iLastStopped = -1;
    i32 iValueState = -1;
    u64 uValue = 0;
};
using EnvironmentStandin = CStandinSeam<EnvironmentStandinRecord>;
