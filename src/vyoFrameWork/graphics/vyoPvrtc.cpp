#include "graphics/vyoPvrtc.h"
#include <vector>

namespace {

inline u32 ReadU32(const u8* p) { return (u32)p[0] | ((u32)p[1] << 8) | ((u32)p[2] << 16) | ((u32)p[3] << 24); }

inline i32 Expand5(u32 v) { return (i32)((v << 3) | (v >> 2)); }
inline i32 Expand4(u32 v) { return (i32)((v << 4) | v); }
inline i32 Expand3(u32 v) { return (i32)((v << 5) | (v << 2) | (v >> 1)); }
// A translucent colour's 3 alpha bits stand for the even 4-bit values 0..14.
inline i32 ExpandAlpha3(u32 v) { return Expand4(v << 1); }

bool IsPowerOfTwo(i32 v) { return v > 0 && (v & (v - 1)) == 0; }

struct BlockGrid {
    i32 blocksX = 0, blocksY = 0;
    i32 blockW = 4; // pixels per block across: 4 (4 bpp) or 8 (2 bpp)
};

bool MakeGrid(size_t uSize, i32 width, i32 height, bool b2bpp, BlockGrid& grid)
{
    if (!IsPowerOfTwo(width) || !IsPowerOfTwo(height) || uSize < PvrtcDataSize(width, height, b2bpp))
        return false;
    grid.blockW = b2bpp ? 8 : 4;
    grid.blocksX = width / grid.blockW < 2 ? 2 : width / grid.blockW;
    grid.blocksY = height / 4 < 2 ? 2 : height / 4;
    return true;
}

const u8* BlockAt(const u8* pData, const BlockGrid& grid, i32 bx, i32 by)
{
    return pData + (size_t)PvrtcMortonIndex((u32)bx, (u32)by, (u32)grid.blocksX, (u32)grid.blocksY) * 8;
}

// Colours A and B of every block, in row order.
void UnpackBlockColors(const u8* pData, const BlockGrid& grid, std::vector<vyoPvrtcColor>& a,
                       std::vector<vyoPvrtcColor>& b)
{
    const size_t n = (size_t)grid.blocksX * grid.blocksY;
    a.resize(n);
    b.resize(n);
    for (i32 by = 0; by < grid.blocksY; ++by)
        for (i32 bx = 0; bx < grid.blocksX; ++bx) {
            u32 color = ReadU32(BlockAt(pData, grid, bx, by) + 4);
            a[(size_t)by * grid.blocksX + bx] = PvrtcColorA(color);
            b[(size_t)by * grid.blocksX + bx] = PvrtcColorB(color);
        }
}

// Bilinear upscaling between block centres, wrapping at the edges. The
// sample of block (bx, by) sits on pixel (bx * blockW + blockW / 2, by * 4 + 2).
vyoPvrtcColor Upscale(const std::vector<vyoPvrtcColor>& c, const BlockGrid& grid, i32 px, i32 py)
{
    const i32 bw = grid.blockW;
    const i32 u = px - bw / 2 + grid.blocksX * bw; // keep it positive before dividing
    const i32 v = py - 2 + grid.blocksY * 4;
    const i32 x0 = (u / bw) % grid.blocksX, x1 = (x0 + 1) % grid.blocksX;
    const i32 y0 = (v / 4) % grid.blocksY, y1 = (y0 + 1) % grid.blocksY;
    const i32 fx = u % bw, fy = v % 4;
    const i32 w00 = (bw - fx) * (4 - fy), w10 = fx * (4 - fy), w01 = (bw - fx) * fy, w11 = fx * fy;
    const vyoPvrtcColor& c00 = c[(size_t)y0 * grid.blocksX + x0];
    const vyoPvrtcColor& c10 = c[(size_t)y0 * grid.blocksX + x1];
    const vyoPvrtcColor& c01 = c[(size_t)y1 * grid.blocksX + x0];
    const vyoPvrtcColor& c11 = c[(size_t)y1 * grid.blocksX + x1];
    const i32 total = bw * 4, half = total / 2;
    return {(c00.r * w00 + c10.r * w10 + c01.r * w01 + c11.r * w11 + half) / total,
            (c00.g * w00 + c10.g * w10 + c01.g * w01 + c11.g * w11 + half) / total,
            (c00.b * w00 + c10.b * w10 + c01.b * w01 + c11.b * w11 + half) / total,
            (c00.a * w00 + c10.a * w10 + c01.a * w01 + c11.a * w11 + half) / total};
}

// Modulation weights in 32nds (0 = colour A, 32 = colour B).
constexpr i32 c_aiStandard[4] = {0, 12, 20, 32};
constexpr i32 c_aiPunch[4] = {0, 16, 16, 32};
constexpr i32 c_iPunchCode = 2;

struct PixelWeight {
    i32 w;      // 0..32
    bool punch; // alpha forced to 0
};

PixelWeight Weight4(const u8* pData, const BlockGrid& grid, i32 px, i32 py)
{
    const u8* block = BlockAt(pData, grid, (px / 4) % grid.blocksX, (py / 4) % grid.blocksY);
    const u32 mod = ReadU32(block), color = ReadU32(block + 4);
    const u32 code = (mod >> (2 * ((py % 4) * 4 + px % 4))) & 3;
    if (color & 1)
        return {c_aiPunch[code], code == c_iPunchCode};
    return {c_aiStandard[code], false};
}

// 2 bpp interpolated blocks store 2-bit values only on the pixels where
// (x ^ y) is even; the others are the average of their stored neighbours,
// left and right, up and down, or all four.
enum eInterp { eInterp_Direct, eInterp_All, eInterp_Horizontal, eInterp_Vertical };

struct Block2 {
    eInterp mode;
    u32 bits;
};

Block2 ReadBlock2(const u8* pData, const BlockGrid& grid, i32 bx, i32 by)
{
    const u8* block = BlockAt(pData, grid, bx, by);
    u32 mod = ReadU32(block);
    const u32 color = ReadU32(block + 4);
    if (!(color & 1))
        return {eInterp_Direct, mod};
    eInterp mode = eInterp_All;
    if (mod & 1) {
        // The low bit of the first and of the centre value pick the
        // direction; those two values keep only their high bit.
        mode = (mod & (1u << 20)) ? eInterp_Vertical : eInterp_Horizontal;
        mod = (mod & (1u << 21)) ? (mod | (1u << 20)) : (mod & ~(1u << 20));
    }
    mod = (mod & 2) ? (mod | 1u) : (mod & ~1u);
    return {mode, mod};
}

// The weight of a pixel that its block stores (every pixel of a direct block).
i32 StoredWeight2(const Block2& block, i32 lx, i32 ly)
{
    if (block.mode == eInterp_Direct)
        return ((block.bits >> (ly * 8 + lx)) & 1) ? 32 : 0;
    const i32 index = (ly * 8 + lx) / 2; // stored pixels in row order, half of each row
    return c_aiStandard[(block.bits >> (2 * index)) & 3];
}

i32 StoredWeightAt(const u8* pData, const BlockGrid& grid, i32 px, i32 py, i32 width, i32 height)
{
    px = (px + width) % width;
    py = (py + height) % height;
    const Block2 block = ReadBlock2(pData, grid, (px / 8) % grid.blocksX, (py / 4) % grid.blocksY);
    return StoredWeight2(block, px % 8, py % 4);
}

PixelWeight Weight2(const u8* pData, const BlockGrid& grid, i32 px, i32 py, i32 width, i32 height)
{
    const Block2 block = ReadBlock2(pData, grid, (px / 8) % grid.blocksX, (py / 4) % grid.blocksY);
    const i32 lx = px % 8, ly = py % 4;
    if (block.mode == eInterp_Direct || ((lx ^ ly) & 1) == 0)
        return {StoredWeight2(block, lx, ly), false};
    auto at = [&](i32 dx, i32 dy) { return StoredWeightAt(pData, grid, px + dx, py + dy, width, height); };
    switch (block.mode) {
    case eInterp_Horizontal:
        return {(at(-1, 0) + at(1, 0) + 1) / 2, false};
    case eInterp_Vertical:
        return {(at(0, -1) + at(0, 1) + 1) / 2, false};
    default:
        return {(at(-1, 0) + at(1, 0) + at(0, -1) + at(0, 1) + 2) / 4, false};
    }
}

inline u32 Pack(i32 r, i32 g, i32 b, i32 a) { return (u32)r | ((u32)g << 8) | ((u32)b << 16) | ((u32)a << 24); }

inline i32 Blend(i32 a, i32 b, i32 w) { return (a * (32 - w) + b * w + 16) / 32; }

} // namespace

u32 PvrtcMortonIndex(u32 bx, u32 by, u32 blocksX, u32 blocksY)
{
    const u32 minDim = blocksX < blocksY ? blocksX : blocksY;
    u32 index = 0, shift = 0;
    for (u32 bit = 1; bit < minDim; bit <<= 1, shift += 2) {
        if (by & bit)
            index |= 1u << shift;
        if (bx & bit)
            index |= 2u << shift;
    }
    // The larger dimension's remaining bits follow in order.
    const u32 rest = (blocksX > blocksY ? bx : by) / (minDim ? minDim : 1);
    return index | (rest << shift);
}

vyoPvrtcColor PvrtcColorA(u32 colorWord)
{
    const u32 w = colorWord & 0xFFFF;
    if (w & 0x8000)
        return {Expand5((w >> 10) & 31), Expand5((w >> 5) & 31), Expand4((w >> 1) & 15), 255};
    return {Expand4((w >> 8) & 15), Expand4((w >> 4) & 15), Expand3((w >> 1) & 7), ExpandAlpha3((w >> 12) & 7)};
}

vyoPvrtcColor PvrtcColorB(u32 colorWord)
{
    const u32 w = colorWord >> 16;
    if (w & 0x8000)
        return {Expand5((w >> 10) & 31), Expand5((w >> 5) & 31), Expand5(w & 31), 255};
    return {Expand4((w >> 8) & 15), Expand4((w >> 4) & 15), Expand4(w & 15), ExpandAlpha3((w >> 12) & 7)};
}

size_t PvrtcDataSize(i32 width, i32 height, bool b2bpp)
{
    if (width <= 0 || height <= 0)
        return 0;
    const i32 blockW = b2bpp ? 8 : 4;
    const size_t bx = (size_t)(width / blockW < 2 ? 2 : width / blockW);
    const size_t by = (size_t)(height / 4 < 2 ? 2 : height / 4);
    return bx * by * 8;
}

bool PvrtcUpscaleColors(const u8* pData, size_t uSize, i32 width, i32 height, bool b2bpp,
                        vyoPvrtcColor* pOutA, vyoPvrtcColor* pOutB)
{
    BlockGrid grid;
    if (!pData || !MakeGrid(uSize, width, height, b2bpp, grid))
        return false;
    std::vector<vyoPvrtcColor> a, b;
    UnpackBlockColors(pData, grid, a, b);
    for (i32 py = 0; py < height; ++py)
        for (i32 px = 0; px < width; ++px) {
            pOutA[(size_t)py * width + px] = Upscale(a, grid, px, py);
            pOutB[(size_t)py * width + px] = Upscale(b, grid, px, py);
        }
    return true;
}

bool PvrtcDecode(const u8* pData, size_t uSize, i32 width, i32 height, bool b2bpp, u32* pOut)
{
    BlockGrid grid;
    if (!pData || !pOut || !MakeGrid(uSize, width, height, b2bpp, grid))
        return false;
    std::vector<vyoPvrtcColor> a, b;
    UnpackBlockColors(pData, grid, a, b);
    for (i32 py = 0; py < height; ++py)
        for (i32 px = 0; px < width; ++px) {
            const vyoPvrtcColor ca = Upscale(a, grid, px, py), cb = Upscale(b, grid, px, py);
            const PixelWeight w = b2bpp ? Weight2(pData, grid, px, py, width, height) : Weight4(pData, grid, px, py);
            const i32 alpha = w.punch ? 0 : Blend(ca.a, cb.a, w.w);
            pOut[(size_t)py * width + px] = Pack(Blend(ca.r, cb.r, w.w), Blend(ca.g, cb.g, w.w), Blend(ca.b, cb.b, w.w), alpha);
        }
    return true;
}
