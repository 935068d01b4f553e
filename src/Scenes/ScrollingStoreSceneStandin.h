#pragma once
// What the store is asked until it exists: the items granted and the
// category pages asked for, oldest first; the counts go on past capacity.
#include "Utils/StandinSeam.h"
#include "core/vyoTypes.h"

struct ScrollingStoreSceneStandinRecord {
    i32 granted[8] = {};
    i32 iGranted = 0;
    i32 iLastCategoryItem = 0;
    i32 iCategoryCalls = 0;
};
using ScrollingStoreSceneStandin = CStandinSeam<ScrollingStoreSceneStandinRecord>;
