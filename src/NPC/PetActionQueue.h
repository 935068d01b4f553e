#pragma once
// A pet's plan: typed steps that walk it to a point, a villager or another
// pet, follow a path, hold a pose, play an animation or make a sound. The
// head step runs; when the queue runs empty the pet chooses a behaviour.
#include "core/vyoTypes.h"

class CPet;

enum ePetStep : i32 {
    ePetStep_None = 0,
    ePetStep_Wander = 1,
    ePetStep_Pose = 2,
    ePetStep_GoTo = 3,
    ePetStep_FollowPath = 4,
    ePetStep_GoToVillager = 5,
    ePetStep_GoToPet = 6,
    ePetStep_PlayAnim = 9,
    ePetStep_Sound = 13,
};

// One step; what the parameters mean depends on the kind (0 = empty).
struct PetActionStep {
    i32 iKind;
    i32 iP1;
    i32 iP2;
    i32 iP3;
    i32 iP4;
    i32 iP5;
    // The step's duration in seconds, kept so that a step that starts
    // again ends that long after its new start.
    i32 iDuration;
    // Whether uDeadline holds a deadline: a step started at second 0 has
    // one too.
    i32 iTimed;
    // Whether the step has been started: one queued behind a plan that
    // was cleared starts when it becomes the head.
    i32 iStarted;
    i32 iSpare[1];
    // Updates since the pet last steered toward the step's target.
    i32 iCounter;
    // The elapsed second the step ends at, once started.
    u32 uDeadline;
};
static_assert(sizeof(PetActionStep) == 48, "a pet step is 48 bytes");

class CPetActionQueue {
public:
    static constexpr i32 c_iMaxSteps = 125;

    // Empties the queue; the pet sits still, moved off a blocking cell.
    void Clear(CPet& pet);
    // Moves every step up by one; with bStart the new head starts.
    void Pop(CPet& pet, bool bStart);
    // Starts / runs the head step.
    void StartStep(CPet& pet);
    void RunStep(CPet& pet);
    // Whether the head step has a deadline that lies before uNow.
    bool IsStepExpired(u32 uNow) const;

    // Each appends at the first empty step, or with bFirst puts the step at
    // the head (the last step is lost); a full queue takes nothing.
    void PushWander(i32 iSeconds, i32 iSpeed);
    // Holds pose iPose for iSeconds.
    void PushAnim(i32 iSeconds, i32 iPose);
    void PushGoTo(vyoPoint ptFeet, i32 iSpeed, bool bFirst);
    void PushGoToVillager(i32 iVillager, i32 iSpeed, bool bFirst);
    void PushGoToPet(i32 iPet, i32 iSpeed, bool bFirst);
    void PushSound(i32 iSound, i32 iMode, f32 fVolume);
    void PushFollowPath(vyoPoint pt, i32 iSpeed);
    void PushPlayAnim(i32 iSeconds, i32 iAnim, bool bReverse, f32 fSpeed);

    PetActionStep& Head() { return m_steps[0]; }
    const PetActionStep& Head() const { return m_steps[0]; }
    const PetActionStep& Step(i32 i) const { return m_steps[(i >= 0 && i < c_iMaxSteps) ? i : 0]; }
    bool IsEmpty() const { return m_steps[0].iKind == ePetStep_None; }
    bool IsHeadStarted() const { return m_steps[0].iStarted != 0; }
    i32 Count() const;

private:
    void Push(const PetActionStep& step, bool bFirst);

    PetActionStep m_steps[c_iMaxSteps] = {};
};
