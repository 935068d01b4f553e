#pragma once
// A pet's plan: typed steps that walk it to a point, a villager or another
// pet, follow a path, hold a pose, play an animation or make a sound. The
// head step runs; when the queue runs empty the pet chooses a behaviour.
#include "core/vyoTypes.h"

class CPet;

// One step; what the parameters mean depends on the kind (0 = empty).
struct PetActionStep {
    i32 iKind;
    i32 iP1;
    i32 iP2;
    i32 iP3;
    i32 iP4;
    i32 iP5;
    i32 iSpare[4];
    // Updates since the pet last steered toward the step's target.
    i32 iCounter;
    // A duration in seconds while queued, the elapsed second it ends at once
    // started; 0 = none.
    u32 uDeadline;
};
static_assert(sizeof(PetActionStep) == 48, "a pet step is 48 bytes");

class CPetActionQueue {
public:
    static constexpr i32 c_iMaxSteps = 125;

    // Empties the queue; the pet sits still, moved off a blocking cell.
    void Clear(CPet& pet);
    // A walk of the feet to ptFeet at iSpeed; bFirst puts it at the head.
    // A full queue takes nothing.
    void PushGoTo(vyoPoint ptFeet, i32 iSpeed, bool bFirst);
    // Holds pose iPose for iSeconds.
    void PushAnim(i32 iSeconds, i32 iPose);
    // Starts the head step.
    void StartStep(CPet& pet);

private:
    PetActionStep m_steps[c_iMaxSteps] = {};
};
