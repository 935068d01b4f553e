#pragma once
// The family's lineage: its generations, each with the couple and their
// children as last seen alive.
#include "core/vyoTypes.h"

class CFamilyTree {
public:
    // How many generations the tree holds; 0 for a family that has not
    // started its first.
    static i32 GenerationCount();
    // How many more children the current generation can have: 6 less its
    // children (6 before the first generation exists).
    static i32 ChildPlacesLeft();
};
