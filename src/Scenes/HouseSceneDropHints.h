#pragma once
// What the status line says while the player carries a villager: what the
// spot under its feet offers ("He looks around."), or whom it sees.
#include "core/vyoTypes.h"

class CVillager;

namespace HouseSceneDropHints {
// The hint for carried villager v over the spot at its feet.
void Show(CVillager& v);
// The string of spot iSpot for an adult, eString_None (0) when the spot
// says nothing or is not in the table; pbListed tells which.
i32 StringOf(i32 iSpot, bool* pbListed);
} // namespace HouseSceneDropHints
