#pragma once
// The furniture given to the family, and the number of placed pieces a
// test sets, until the furniture manager exists.
#include "Utils/StandinSeam.h"
#include "core/vyoTypes.h"

struct FurnitureManagerStandinRecord {
    i32 iAdded = 0;
    i32 iLastItem = 0;
    // How many pieces a test says stand in the house.
    i32 iPlaced = 0;
};
using FurnitureManagerStandin = CStandinSeam<FurnitureManagerStandinRecord>;
