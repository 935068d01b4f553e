#pragma once
// The messes a test lays out until the collectables exist: the stand-in
// lets villagers claim them (the first unclaimed one of the kind asked
// for) and counts the claimed ones taken away.
#include "Utils/StandinSeam.h"
#include "core/vyoTypes.h"

struct CollectableItemStandinMess {
    i32 iKind = -1; // -1: no mess here
    vyoPoint pt;
    i32 iClaimedBy = -1;
};

struct CollectableItemStandinRecord {
    static constexpr i32 c_iMaxMesses = 8;
    CollectableItemStandinMess messes[c_iMaxMesses];
    i32 iRemoved = 0;
};
using CollectableItemStandin = CStandinSeam<CollectableItemStandinRecord>;
