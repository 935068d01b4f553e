#pragma once
// The ball (store item 3): thrown from the item bar into the house, it
// bounces, rolls to a stop and lies there, across restarts, until the player
// picks it up again.
#include "core/vyoTypes.h"

class CBall {
public:
    // Throws the ball from screen point pt with the speed of the finger.
    static void Throw(vyoPoint pt);
    // Once per house-scene simulation step.
    static void Update();
    // Puts the ball into the world draw list while it lies in the house;
    // Draw is the draw list's callback (index 0).
    static void QueueDraw();
    static void Draw(i32 iIndex);
    // 3 (the ball's item id) when screen point pt touches the ball, else 0.
    static i32 HitTest(vyoPoint pt);
    // Takes the ball out of the house.
    static void PickUp();
    // After a load: the ball lies at rest where it was saved, when it lies
    // in the house.
    static void Restore();
};
