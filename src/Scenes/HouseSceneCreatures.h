#pragma once
// The birds and butterflies as parts of the house scene.
#include "core/vyoTypes.h"

class vyoGraphics;

namespace HouseSceneCreatures {
// Unless the game is frozen.
void UpdateBirds();
void QueueBirds();
// A new flock may come down whenever the house comes into view.
void ActivateBirds(bool bActive);

void UpdateButterflies();
void DrawButterflies(vyoGraphics& g);
} // namespace HouseSceneCreatures
