#pragma once
// The family's pets (up to 30): cats, dogs, a turtle, a lizard, a hamster
// and a tarantula, bought as furniture and living in the house once
// dropped there. Only kind, type, speed and adoption time are saved.
#include "Inventory/ItemIds.h"
#include "core/vyoTypes.h"

class CPet;

constexpr u32 PetManager_c_uRecordBytes = 24;

class CPetManager {
public:
    static constexpr i32 c_iMaxPets = 30;
    // The furniture ids of the pet kinds.
    static constexpr i32 c_iFirstKind = eItem_Kitten;
    static constexpr i32 c_iLastKind = eItem_Tarantula;
    static constexpr u32 c_uBlockSize = PetManager_c_uRecordBytes * c_iMaxPets;

    // The pets' block of the game record; Reset empties every pet (a new
    // game). Check refuses a block whose active flags are not 0 or 1; Load
    // drops a record that names no pet kind. Load and Save answer false
    // when they fail.
    static void Reset();
    static bool Check(const u8* pBlock);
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

    // The pet under screen point pt, or -1; the one in front wins.
    static i32 HitTest(vyoPoint pt);
    // The first other pet whose box, grown by 10 pixels, holds world point
    // pt; null when none.
    static CPet* FindPetNear(vyoPoint pt, i32 iSkipIndex);

    // Once per house-scene tick unless the game is frozen.
    static void Update();
    // Puts the visible pets into the world draw list / draws one of them
    // (the draw list's callback).
    static void QueueDrawElements();
    static void DrawElement(i32 iIndex);
    // Lets go of the shadow and the pet grid (taken on the first draw) with
    // the world's images.
    static void FreeImages();
    // A villager sat down to eat: every pet comes begging at the table.
    static void OnFamilyMeal();
    // The bowls at ptWorld were filled: every pet comes to eat.
    static void NotifyFurnitureTouched(vyoPoint ptWorld);
    // Rain: the cats and the hamster drop what they are doing.
    static void InterruptForRain();
};
