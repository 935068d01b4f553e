#pragma once
// Our software decoder of PVRTC1 (2 and 4 bits per pixel). Each 64-bit block
// holds 32 bits of modulation data followed by 32 bits of colour data: bit 0
// the modulation mode, bits 1-15 colour A, bits 16-31 colour B, each colour
// either opaque (top bit set: RGB 554 / 555) or translucent (ARGB 3443 /
// 3444). Blocks lie in Morton order; colours A and B are upscaled
// bilinearly between block centres (wrapping at the edges) and every pixel
// blends them by its modulation weight.
#include "core/vyoTypes.h"
#include <cstddef>

// Colour channels in 0..255, in the order r, g, b, a.
struct vyoPvrtcColor {
    i32 r, g, b, a;
};

// Block layout helpers shared with the encoder of the atlas packer.
u32 PvrtcMortonIndex(u32 bx, u32 by, u32 blocksX, u32 blocksY);
vyoPvrtcColor PvrtcColorA(u32 colorWord);
vyoPvrtcColor PvrtcColorB(u32 colorWord);
// Bytes of a level: blocks of 8 bytes, at least 2 x 2 blocks.
size_t PvrtcDataSize(i32 width, i32 height, bool b2bpp);
// Width and height must be powers of two. out receives width * height
// pixels 0xAABBGGRR, top row first. False when the sizes do not fit.
bool PvrtcDecode(const u8* pData, size_t uSize, i32 width, i32 height, bool b2bpp, u32* pOut);
// The bilinear A and B colours of every pixel, as the decoder sees them
// (outA and outB hold width * height colours each). The encoder uses this to
// pick modulation values against what the decoder will actually blend.
bool PvrtcUpscaleColors(const u8* pData, size_t uSize, i32 width, i32 height, bool b2bpp,
                        vyoPvrtcColor* pOutA, vyoPvrtcColor* pOutB);
