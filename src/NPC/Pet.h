#pragma once
// One of the family's pets: it walks about the house on its own plan, and
// reacts when the player taps it, lifts it and drops it. Only its kind,
// type, speed and adoption time are saved.
#include "House/WalkPath.h"
#include "NPC/PetActionQueue.h"
#include "NPC/PetAnimClock.h"
#include "NPC/PetKinds.h"
#include "core/vyoTypes.h"

constexpr i32 Pet_c_iStatusLength = 40;
// The feet lie this far from the sprite's origin.
constexpr vyoPoint Pet_c_ptFeetOffset = vyoPoint(28, 50);

struct PetAdoption {
    i32 reserved0 = 0;
    u32 adoptedAt = 0; // elapsed seconds
    i32 reserved1 = 0;
};

class CPet {
public:
    // Back to a fresh, inactive pet somewhere in the garden; the carried
    // flag and the plan are left as they are.
    void Reset(i32 iIndex);
    // Becomes a living pet of kind iKind at (x, y) (0: a place of its own).
    void Adopt(i32 iType, i32 iKind, i32 x, i32 y);

    // Tapped by the player: it calls out, sits or runs off to hide.
    void OnTapped();
    // Lifted by the player; its plan is dropped.
    void OnPickedUp();
    // Put down by the player: it lands on open ground and goes on from
    // where it landed.
    void OnDropped();
    // The point between its feet (a carried pet follows the finger).
    void SetFeetPosition(vyoPoint ptFeet);
    vyoPoint GetFeetPosition() const;

    // Once per tick: nothing while carried; else its plan and its picture.
    void Update();
    void Think();
    void ChooseBehavior();
    void StartBehavior(i32 iBehavior, vyoPoint ptParameter);
    // Its call: a sound by type, -1 for a turtle.
    i32 GetCallSound() const;

    // The walking shared by its steps.
    void Steer(vyoPoint ptTarget, i32 iSpeed);
    void ScaleToSpeed(i32 iSpeed);
    void UpdateDirection();
    void MoveByVelocity();
    void SetWalkSpeed(f32 fScale);
    void LeaveTracks();
    void StartWander(PetActionStep& step);
    void RunWander(PetActionStep& step);
    void StartPose(PetActionStep& step);
    void StartGoTo(PetActionStep& step);
    void RunGoTo(PetActionStep& step);
    void RunFollowPath(PetActionStep& step);
    void StartGoToTarget(PetActionStep& step);
    void RunGoToTarget(PetActionStep& step);

    // Its plan, which the house scene also fills (a villager dropped next to
    // it).
    CPetActionQueue& GetActions() { return m_actions; }
    bool IsActive() const { return m_bActive != 0; }
    bool IsHidden() const;

    CPetActionQueue m_actions;
    u32 m_uThinkTime = 0;
    PetAdoption m_adoption;
    CPetAnimClock m_clock;
    i32 m_iIndex = 0;
    i32 m_iX = 0, m_iY = 0;
    i32 m_iVx = 0, m_iVy = 0;
    i32 m_iRemX = 0, m_iRemY = 0;
    i32 m_iFrame = 64;
    i32 m_iHopHeight = 0;
    i32 m_iLayer = 6;
    f32 m_fSpeedScale = 1.0f;
    i32 m_iTapHeat = 0;
    i32 m_iPose = 2;
    i32 m_iType = 0;
    i32 m_iKind = 0;
    u8 m_bActive = 0;
    u8 m_bCarried = 0;
    i32 m_iDirection = 0;
    u8 m_uDirectionMemo = 0;
    i32 m_iBehavior = 0;
    char m_szStatus[Pet_c_iStatusLength] = {};
    CWalkPath m_path;
};
