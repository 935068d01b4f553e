#pragma once
// The items a test says the family owns, until the inventory exists.
#include "Utils/StandinSeam.h"
#include "core/vyoTypes.h"

struct InventoryStandinRecord {
    bool owned[746] = {};
};
using InventoryStandin = CStandinSeam<InventoryStandinRecord>;
