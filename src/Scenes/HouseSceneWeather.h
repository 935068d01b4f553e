#pragma once
// The house scene's sky and sounds: the weather (its update stands still
// while the game is frozen, its drawing goes on, the night falling over it
// when it is not day), the settled snow in the world, and the positional
// sounds, which fall silent when the scene goes inactive (the house states
// run them each tick).
#include "core/vyoTypes.h"

class vyoGraphics;

namespace HouseSceneWeather {
void Update();
void QueueWorld();
void Draw(vyoGraphics& g);

void ActivateSounds(bool bActive);
} // namespace HouseSceneWeather
