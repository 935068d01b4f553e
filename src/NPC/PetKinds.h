#pragma once
// The pet kinds (furniture ids 572-585) and their types. The kind's index,
// kind - 572, is also its row in the pet image grid.
#include "Inventory/ItemIds.h"
#include "core/vyoTypes.h"

enum ePetType : i32 {
    ePetType_Cat = 0,
    ePetType_Dog = 1,
    ePetType_Turtle = 2,
    ePetType_Lizard = 3,
    ePetType_Tarantula = 4,
    ePetType_Hamster = 5,
    ePetType_NumberOf = 6,
};

constexpr i32 Pet_c_iFirstKind = eItem_Kitten;
constexpr i32 Pet_c_iLastKind = eItem_Tarantula;
constexpr i32 Pet_c_iNumKinds = Pet_c_iLastKind - Pet_c_iFirstKind + 1;

enum ePetDirection : i32 {
    ePetDir_NE = 0,
    ePetDir_SE = 1,
    ePetDir_SW = 2,
    ePetDir_NW = 3,
    ePetDir_N = 4,
    ePetDir_E = 5,
    ePetDir_S = 6,
    ePetDir_W = 7,
    ePetDir_NumberOf = 8,
};

namespace PetKinds {
bool IsPetKind(i32 iKind);
// The type of kind iKind, -1 for an id that is no pet.
i32 TypeOf(i32 iKind);
// Kind index 0-13, or -1.
i32 IndexOf(i32 iKind);
const char* NameOf(i32 iKind);
// The first walk frame of each direction in the pet grid.
i32 DirectionBaseFrame(i32 iDirection);
} // namespace PetKinds
