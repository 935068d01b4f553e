#pragma once
// The house of the generated bundle furnished as crowded as it gets, for
// the benchmarks: the game started and in the house, then every kind of
// furniture but the pets in turn (all 512 records), spread over the rooms
// and garden in overlapping rows, placed but not stamped.
#include "core/vyoTypes.h"

class HouseGame;

namespace FurnishedRooms {

// The pieces alone, on whatever house is loaded.
void PlaceEveryKind();
// The first iCount of them (at most all 512).
void PlaceKinds(i32 iCount);
// The game into the house, then the pieces; false when the game did not
// reach the house.
bool EnterAndFurnish(HouseGame& game);

} // namespace FurnishedRooms
