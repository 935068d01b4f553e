#pragma once
// The ball (store item 3): thrown from the item bar into the house, it
// bounces, rolls to a stop and lies there, across restarts, until the player
// picks it up again. Whether it lies in the house and where is game flag 3
// of the game record (set, and the point in a and b).
#include "core/vyoTypes.h"

// Finger samples kept to give a throw its speed.
constexpr i32 Ball_c_iNumSamples = 10;
// Wall bounces worked out in one step at most; a ball still stuck against
// a wall after them rests at its last free pixel for the step.
constexpr i32 Ball_c_iMaxBounces = 8;

struct BallState {
    f32 fX = 0, fY = 0; // the point on the floor, world pixels
    f32 fPrevX = 0, fPrevY = 0;
    f32 fCeiling = 0;
    f32 fVelY = 0, fVelX = 0; // pixels per frame
    f32 fFallSpeed = 0; // positive falls
    f32 fHeight = 0; // above the floor
    f32 fFallStep = 0;
    bool bInFlight = false;
    vyoRect rcHit; // the rounded point +- 15
    i32 iFrame = 0;
    i32 iSample = 0; // the next sample slot, 0..9
    vyoPoint aSamples[Ball_c_iNumSamples];
};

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
    // in the house; a saved point outside the world or in a wall moves to
    // the nearest open point.
    static void Restore();

    static bool IsInHouse();
    static const BallState& State();
    // Back to a ball that never flew (tests).
    static void Reset();
};
