#pragma once
// What the life steps are asked until they exist: the deaths staged.
#include "Utils/StandinSeam.h"
#include "core/vyoTypes.h"

struct VillagerLifeStandinRecord {
    // The slots handed to Die and whether each was not the first of its
    // batch, oldest first; the count goes on past the capacity.
    i32 dieSlots[8] = {};
    bool dieNotFirst[8] = {};
    i32 iDieCalls = 0;
};
using VillagerLifeStandin = CStandinSeam<VillagerLifeStandinRecord>;
