#pragma once
// The places the house must offer (data/house/fixed-points.txt, its header
// says what each line means) and the check of the content map against them,
// house by house: the house as it starts, each expansion built alone, the
// sets of expansions some place needs together, and every expansion built.
#include "core/vyoTypes.h"
#include <functional>
#include <istream>
#include <string>
#include <vector>

namespace FixedPoints {

constexpr i32 c_iFirstExpansion = 225;
constexpr i32 c_iExpansionCount = 10;
constexpr u16 c_uEveryExpansion = (1u << c_iExpansionCount) - 1;

// One requirement. houses holds one mask of built expansions per
// alternative ("@N,M" gives two, "@N+M" one with both bits); a line that
// names no house holds the empty mask of the house as it starts.
struct Requirement {
    i32 line = 0;
    std::string kind;
    std::vector<u16> houses;
    std::vector<i32> args;
    std::string text;
};

struct File {
    std::vector<Requirement> requirements;
    std::vector<std::string> errors; // one per line that does not read
};

File Parse(std::istream& in);

// A house to check: the expansions built in it and how messages name it.
struct House {
    u16 built = 0;
    std::string name;
};

std::vector<House> HousesToCheck(const std::vector<Requirement>& requirements);

// Checks every requirement in every house that holds one of its masks.
// loadUnbuilt fills ContentMap with the map as it starts; a house is that
// map with its expansions opened the way the game opens them. Returns one
// message per failure, naming the line and the house.
std::vector<std::string> Check(const std::vector<Requirement>& requirements, const std::function<bool()>& loadUnbuilt);

} // namespace FixedPoints
