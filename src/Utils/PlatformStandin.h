#pragma once
// What the device glue was told until it exists.
#include "Utils/StandinSeam.h"
#include "core/vyoTypes.h"

struct PlatformStandinRecord {
    i32 iRateAppEvents = 0;
};
using PlatformStandin = CStandinSeam<PlatformStandinRecord>;
