#pragma once
// The house's own round every third whole second, and what the house does
// with its states each tick and when it comes into view: flies at the
// trash, states that run out, birds startled by the household (the parrots
// call then), the states' effects and the positional sounds.
#include "core/vyoTypes.h"

namespace HouseSceneTimed {
void Update();
void OnActivate(bool bActive);
// Runs the round now, as a set pending-event flag does.
void RunRound();
} // namespace HouseSceneTimed
