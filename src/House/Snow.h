#pragma once
// The snow: flakes falling over the screen in four layers, and the flakes
// that settle in the house world and fade.
class CSnow {
public:
    // Puts the settled flakes into the world draw list (every frame,
    // whatever the weather).
    static void QueueSettledFlakes();
};
