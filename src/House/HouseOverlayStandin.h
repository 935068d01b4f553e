#pragma once
// What the overlays were asked until they exist: how often the overlay list
// was laid out anew (each costs a walk over everything the family owns).
#include "Utils/StandinSeam.h"
#include "core/vyoTypes.h"

struct HouseOverlayStandinRecord {
    i32 iRebuilds = 0;
};
using HouseOverlayStandin = CStandinSeam<HouseOverlayStandinRecord>;
