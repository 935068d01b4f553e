#pragma once
// The butterflies of the house world: they flutter between flower spots
// along the world's edge by day in dry weather and withdraw otherwise.
class CButterflyFlock {
public:
    // First thing in the house-scene tick, unless the game is frozen.
    static void Update();
    // Right after the weather, over the world and the night mask.
    static void Draw();
};
