#pragma once
// The furniture given to the family, the number of placed pieces a test
// sets, and the lifting of the pieces off the map and back that a test
// which stamped its own pieces hooks in, until the furniture manager
// exists.
#include "Utils/StandinSeam.h"
#include "core/vyoTypes.h"

struct FurnitureManagerStandinRecord {
    i32 iAdded = 0;
    i32 iLastItem = 0;
    // How many pieces a test says stand in the house.
    i32 iPlaced = 0;
    void (*pRemoveAllFromMap)() = nullptr;
    void (*pRestampAll)() = nullptr;
};
using FurnitureManagerStandin = CStandinSeam<FurnitureManagerStandinRecord>;
