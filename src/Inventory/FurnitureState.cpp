/*
 * Keeps the one furniture state, lent by reference and reset by assignment.
 */
#include "Inventory/FurnitureState.h"

namespace {
FurnitureManagerState s_state;
}

FurnitureManagerState& FurnitureState::Get() { return s_state; }

void FurnitureState::ResetAll() { s_state = FurnitureManagerState(); }
