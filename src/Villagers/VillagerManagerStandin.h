#pragma once
// What the villager manager is asked and answers until it exists: the
// calls it was given, the family size and the moved-out member a test sets.
#include "Utils/StandinSeam.h"
#include "core/vyoTypes.h"

struct VillagerManagerStandinRecord {
    i32 iAgeAllCalls = 0;
    i32 iLifeStepCalls = 0;
    i32 iPlaceAllCalls = 0;
    // The boosts given, oldest first; the count goes on past the capacity.
    i32 boosts[8] = {};
    i32 iBoostCalls = 0;
    i32 iFamilySize = 0;
    // The slot of the moved-out member; -1: nobody has moved out.
    i32 iMovedOutMember = -1;
};
using VillagerManagerStandin = CStandinSeam<VillagerManagerStandinRecord>;
