#pragma once
// The stream of bubbles that rises from a piece of furniture while it is
// used: up to 200 drifting bubbles of different sizes.
class CBubbles {
public:
    // One house-scene update: the bubbles drift and play their frames, new
    // ones rise while the stream is on.
    static void Update();
    // Draws the live bubbles.
    static void Draw();
};
