#pragma once
// The house's background tiles, drawn from the content map and the house
// plan's zones: the sixteen staged tiles "MapX<c>Y<r>.jpg".
#include <cstdint>
#include <filesystem>
#include <string>

namespace art {

// Stages the tiles into the folder; false when one cannot be written.
bool StageHouseTiles(const uint32_t* map, const std::string& plan, const std::filesystem::path& stage);

} // namespace art
