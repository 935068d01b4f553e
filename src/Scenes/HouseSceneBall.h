#pragma once
// The thrown ball in the house scene: it moves with the simulation, so it
// stands still while the game is paused.
namespace HouseSceneBall {
void Update();
} // namespace HouseSceneBall
