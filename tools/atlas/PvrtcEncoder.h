#pragma once
// A simple PVRTC 4 bpp encoder of our own for atlas pages: colours A and B of
// each block are its darkest and brightest pixel, then every
// pixel takes the modulation value that comes closest to it between the
// bilinearly upscaled A and B that the decoder will see.
#include <cstdint>
#include <vector>

namespace atlas {

// rgba: width * height pixels 0xAABBGGRR, top row first; width and height
// powers of two. bAlpha false encodes every block as opaque.
std::vector<uint8_t> EncodePvrtc4(const uint32_t* rgba, int width, int height, bool bAlpha);

// The 32-bit colour word of a block (mode bit 0 clear) from two colours.
uint32_t PvrtcColorWord(uint32_t colorA, uint32_t colorB, bool bOpaque);

} // namespace atlas
