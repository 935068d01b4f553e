#pragma once
// What the family owns of the store's items.
#include "core/vyoTypes.h"

class CInventory {
public:
    // Whether the family owns item iItem.
    static bool IsOwned(i32 iItem);
};
