#pragma once
// The house scene's goal banner: it runs while the game runs and is drawn
// over the world, under the bars.
class vyoGraphics;

namespace HouseSceneBanner {
void Update();
void Draw(vyoGraphics& g);
} // namespace HouseSceneBanner
