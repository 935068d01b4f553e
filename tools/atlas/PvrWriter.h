#pragma once
// Writes PVR version-2 files (52-byte header, one level, no mipmaps) in the
// formats the game loads.
#include <cstdint>
#include <string>
#include <vector>

namespace atlas {

enum class PvrFormat { RGBA8888, RGBA4444, RGB565, PVRTC4 };

// The whole file in memory: header and level 0 converted from topFirst
// (width * height pixels 0xAABBGGRR, top row first). The file stores the
// bottom row first, the way the game's texture coordinates read a page.
std::vector<uint8_t> MakePvr(const uint32_t* topFirst, int width, int height, PvrFormat format, bool bAlpha);
// A header in front of ready-made level data.
std::vector<uint8_t> MakePvrRaw(uint32_t formatCode, int width, int height, uint32_t bitsPerPixel,
                                uint32_t alphaMask, const std::vector<uint8_t>& level);
bool WriteFile(const std::string& path, const std::vector<uint8_t>& bytes);

} // namespace atlas
