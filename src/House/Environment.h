#pragma once
// The house's timed states (a running sink, an open fridge, holes in the
// yard, rooms under construction and the rest), the house's ambient sounds
// and the flies around the kitchen trash.
#include "core/vyoTypes.h"

class CEnvironment {
public:
    // States 0-88.
    static constexpr i32 c_iNumStates = 89;

    // Sets the states up (the first loading step); Free releases them at
    // shutdown.
    static void Init();
    static void Free();

    // Switches state iState on for its own duration and starts its sound or
    // effect.
    static void StartState(i32 iState);
    // Switches state iState on for 300 game seconds with a value; for the
    // groceries (4) the value is the counter picture of the groceries put
    // down.
    static void StartGroceryState(i32 iState, i32 iValue);
    // Runs the end action of state iState and switches it off.
    static void StopState(i32 iState);
    // The value state iState carries (set by events and plan steps, read
    // by the behaviours that react to the state).
    static void SetStateValue(i32 iState, u64 uValue);
    // Whether state iState is on; the two names mean the same.
    static bool IsStateOn(i32 iState);
    static bool IsStateActive(i32 iState);
    // Ends the states whose time has come (the house scene's timed block).
    static void ExpireStates();
    // Every house-scene tick: the effects of the active states and the
    // positional sounds.
    static void Update();
    // May send flies to a full kitchen trash (the house scene's timed block
    // and its activation).
    static void SpawnTrashBees();
    // Adds the house's own ambient sound emitters.
    static void StartAmbientSounds();
    // Brings back the effects of the states that show one (the house scene
    // becoming active).
    static void RestoreEffects();
    // The house scene's draw; the states draw through the house overlays.
    static void Draw();
};
