#pragma once
// A pet's animation clock: which animation runs, how far it has got and
// how fast; each advance shows the step it reaches.
#include "core/vyoTypes.h"

class CPet;

struct CPetAnimClock {
    static constexpr f32 c_fMaxSpeed = 0.6f;

    i32 anim = -1;
    f32 time = 0.0f;
    f32 speed = 0.0f;
    f32 maxSpeed = c_fMaxSpeed;
    f32 minSpeed = 0.0f;
    u8 reverse = 0;
    i32 lastStep = -1;
    u8 restart = 0;

    // An animation outside the table (or without frames) stops the clock;
    // a speed of 0 takes the table's.
    void Play(i32 iAnim, bool bReverse, f32 fSpeed);
    void Stop() { anim = -1; }
    // A negative speed counts as 1; then held within the clock's bounds.
    void SetSpeed(f32 fSpeed);
    void Advance(CPet& pet);
};
