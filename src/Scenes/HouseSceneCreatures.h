#pragma once
// The birds and butterflies as parts of the house scene.
#include "core/vyoTypes.h"

class vyoGraphics;

namespace HouseSceneCreatures {
// Unless the game is frozen; every third whole second the household
// startles what is near it, and a startled bird makes the parrots call.
void UpdateBirds();
void QueueBirds();
// A new flock may come down whenever the house comes into view.
void ActivateBirds(bool bActive);

void UpdateButterflies();
void DrawButterflies(vyoGraphics& g);
} // namespace HouseSceneCreatures
