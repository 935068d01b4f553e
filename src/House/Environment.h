#pragma once
// The house's timed states (a running sink, an open fridge, holes in the
// yard, rooms under construction and the rest), the house's ambient sounds
// and the flies around the kitchen trash.
#include "House/HouseStateIds.h"
#include "core/vyoTypes.h"

class CEnvironment {
public:
    // States 0-88.
    static constexpr i32 c_iNumStates = 89;

    static constexpr i32 c_iNumGrocerySlots = 4;
    // The groceries' state.
    static constexpr HouseStateId c_iGroceries = eHouseState_GroceriesOnCounter;

    // Sets the states up (the first loading step); Free releases them at
    // shutdown.
    static void Init();
    static void Free();
    // Every state off with no value, and the grocery slots empty (a new
    // game and a load: the states are not saved).
    static void Reset();
    // Whether iState names a state; the operations take nothing else.
    static bool IsValidState(i32 iState) { return iState >= 0 && iState < c_iNumStates; }

    // Switches state eState on for its own duration and starts its sound or
    // effect.
    static void StartState(HouseStateId eState);
    // Switches state eState on for 300 game seconds with a value; for the
    // groceries (4) the value is the counter picture of the groceries put
    // down.
    static void StartGroceryState(HouseStateId eState, i32 iValue);
    // Runs the end action of state eState and switches it off.
    static void StopState(HouseStateId eState);
    // Whether state eState is on; the two names mean the same.
    static bool IsStateOn(HouseStateId eState);
    static bool IsStateActive(HouseStateId eState);
    // The game second state iState ends at by itself, 0 for never.
    static u32 GetExpiry(i32 iState);
    // A value kept with the state (state 13: a world point, x in the low
    // and y in the high 32 bits); -1 after a reset.
    static void SetStateValue(i32 iState, i64 iValue);
    static i64 GetStateValue(i32 iState);
    // The counter picture in grocery slot iSlot (a frame of the item grid),
    // -1 when the slot is empty.
    static i32 GetGrocerySlot(i32 iSlot);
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
