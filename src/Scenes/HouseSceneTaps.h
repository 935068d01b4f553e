#pragma once
// A tap on the house where nobody, no pet and no ball stands: the spot
// under the finger answers (a sink or the shower turns on or off, the
// toilet flushes, the trash and the food are counted, a gadget plays its
// sound), and water splashes.
#include "core/vyoTypes.h"

namespace HouseSceneTaps {
// World point w was tapped.
void OnTapHouse(vyoPoint w);
// What spot iSpot does when tapped.
void TapSpot(i32 iSpot);
} // namespace HouseSceneTaps
