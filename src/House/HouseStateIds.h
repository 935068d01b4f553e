#pragma once
// House state ids, named by the house-state table's key column.
#include "core/vyoTypes.h"

enum HouseStateId : i32 {
#define HOUSE_STATE(state, key, duration, start, stop) key = state,
#include "House/HouseStateRows.inc"
#undef HOUSE_STATE
};
