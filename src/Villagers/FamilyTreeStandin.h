#pragma once
// What the family tree answers until it exists. A loaded family counts as
// one generation: with none it would be treated as a family without a tree
// and get new starting coins on every load.
#include "Utils/StandinSeam.h"
#include "core/vyoTypes.h"

struct FamilyTreeStandinRecord {
    i32 iGenerations = 1;
    // The children of the current generation.
    i32 iChildren = 0;
};
using FamilyTreeStandin = CStandinSeam<FamilyTreeStandinRecord>;
