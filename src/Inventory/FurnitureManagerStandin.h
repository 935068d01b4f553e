#pragma once
// The furniture given to the family until the furniture manager exists.
#include "Utils/StandinSeam.h"
#include "core/vyoTypes.h"

struct FurnitureManagerStandinRecord {
    i32 iAdded = 0;
    i32 iLastItem = 0;
};
using FurnitureManagerStandin = CStandinSeam<FurnitureManagerStandinRecord>;
