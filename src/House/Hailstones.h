#pragma once
// The hailstones that lie in the house world after a hail shower.
class CHailstones {
public:
    // Puts the lying hailstones into the world draw list.
    static void QueueDrawElements();
};
