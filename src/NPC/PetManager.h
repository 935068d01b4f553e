#pragma once
// The family's pets (up to 30): cats, dogs, a turtle, a lizard, a hamster
// and a tarantula, bought as furniture and living in the house once
// dropped there.
#include "core/vyoTypes.h"

class CPet;

class CPetManager {
public:
    static constexpr i32 c_iMaxPets = 30;
    // The furniture ids of the pet kinds.
    static constexpr i32 c_iFirstKind = 572;
    static constexpr i32 c_iLastKind = 585;

    // The pets' block of the game record; Reset empties every pet (a new
    // game). Load and Save answer false when they fail.
    static void Reset();
    static bool Load(const u8* pBlock);
    static bool Save(u8* pBlock);

    // Pet iIndex, or a spare for an index out of range.
    static CPet& GetPet(i32 iIndex);
    // Whether iIndex is a pet that lives in the house.
    static bool IsValidPet(i32 iIndex);
    static i32 CountPets();
    // Takes a pet of kind iKind (572-585) in at world point (x, y) (0: a
    // place of its own); its index, or -1 when all 30 places are taken or
    // the kind is no pet.
    static i32 AddPet(i32 iKind, i32 x, i32 y);

    // The pet under screen point pt, or -1.
    static i32 HitTest(vyoPoint pt);
    // The first other pet whose box, grown by 10 pixels, holds world point
    // pt; null when none.
    static CPet* FindPetNear(vyoPoint pt, i32 iSkipIndex);

    // Once per house-scene tick unless the game is frozen.
    static void Update();
    // Puts the visible pets into the world draw list.
    static void QueueDrawElements();
    // A villager sat down to eat: every pet comes begging at the table.
    static void OnFamilyMeal();
    // The pet bowls at world point pt were filled: every pet goes there to
    // eat or drink.
    static void NotifyFurnitureTouched(vyoPoint pt);
};
