#pragma once
// The one animation table behind CVillagerAnims: its queries read it, its
// loader fills it.
#include "Villagers/VillagerAnimsFile.h"

struct AnimTable {
    CVillagerAnim aAnims[VillagerAnims_c_iMaxAnims];
    i32 iCount;
    VillagerAnimPoints points;
};

// Holds the built-ins and the fixed points from program start.
AnimTable& VillagerAnimsTable();
