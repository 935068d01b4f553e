#pragma once
// What the pets were told about the furniture, until the pets exist.
#include "Utils/StandinSeam.h"
#include "core/vyoTypes.h"

struct PetManagerStandinRecord {
    // The calls to the bowls and the point of the last one.
    i32 iFurnitureCalls = 0;
    vyoPoint ptFurniture;
};
using PetManagerStandin = CStandinSeam<PetManagerStandinRecord>;
