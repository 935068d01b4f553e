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

// The blocks of one image taken out of Morton order once, with their
// unpacked colours and, per pixel column and row, the two block samples that
// the bilinear upscaling blends.
struct Axis {
    std::vector<i32> lo, hi, frac; // block index either side, weight of hi
};

class Blocks {
public:
    bool Init(const u8* pData, size_t uSize, i32 width, i32 height, bool b2bpp)
    {
        if (!pData || !IsPowerOfTwo(width) || !IsPowerOfTwo(height) || uSize < PvrtcDataSize(width, height, b2bpp))
            return false;
        m_blockW = b2bpp ? 8 : 4;
        m_blocksX = width / m_blockW < 2 ? 2 : width / m_blockW;
        m_blocksY = height / 4 < 2 ? 2 : height / 4;
        m_width = width;
        m_height = height;
        const size_t n = (size_t)m_blocksX * m_blocksY;
        m_mod.resize(n);
        m_color.resize(n);
        m_a.resize(n);
        m_b.resize(n);
        for (i32 by = 0; by < m_blocksY; ++by)
            for (i32 bx = 0; bx < m_blocksX; ++bx) {
                const u8* block = pData + (size_t)PvrtcMortonIndex((u32)bx, (u32)by, (u32)m_blocksX, (u32)m_blocksY) * 8;
                const size_t i = (size_t)by * m_blocksX + bx;
                m_mod[i] = ReadU32(block);
                m_color[i] = ReadU32(block + 4);
                m_a[i] = PvrtcColorA(m_color[i]);
                m_b[i] = PvrtcColorB(m_color[i]);
            }
        MakeAxis(m_x, width, m_blockW, m_blocksX);
        MakeAxis(m_y, height, 4, m_blocksY);
        return true;
    }

    // Bilinear upscaling between block centres, wrapping at the edges. The
    // sample of block (bx, by) sits on pixel (bx * blockW + blockW / 2, by * 4 + 2).
    void Upscale(i32 px, i32 py, vyoPvrtcColor& outA, vyoPvrtcColor& outB) const
    {
        const i32 bw = m_blockW, fx = m_x.frac[px], fy = m_y.frac[py];
        const i32 w00 = (bw - fx) * (4 - fy), w10 = fx * (4 - fy), w01 = (bw - fx) * fy, w11 = fx * fy;
        const size_t r0 = (size_t)m_y.lo[py] * m_blocksX, r1 = (size_t)m_y.hi[py] * m_blocksX;
        const size_t i00 = r0 + m_x.lo[px], i10 = r0 + m_x.hi[px], i01 = r1 + m_x.lo[px], i11 = r1 + m_x.hi[px];
        outA = Mix(m_a, i00, i10, i01, i11, w00, w10, w01, w11);
        outB = Mix(m_b, i00, i10, i01, i11, w00, w10, w01, w11);
    }

    u32 Mod(i32 bx, i32 by) const { return m_mod[Index(bx, by)]; }
    u32 Color(i32 bx, i32 by) const { return m_color[Index(bx, by)]; }
    i32 Width() const { return m_width; }
    i32 Height() const { return m_height; }

private:
    // Block counts are powers of two.
    size_t Index(i32 bx, i32 by) const { return (size_t)(by & (m_blocksY - 1)) * m_blocksX + (size_t)(bx & (m_blocksX - 1)); }

    static void MakeAxis(Axis& axis, i32 pixels, i32 spacing, i32 blocks)
    {
        axis.lo.resize((size_t)pixels);
        axis.hi.resize((size_t)pixels);
        axis.frac.resize((size_t)pixels);
        for (i32 p = 0; p < pixels; ++p) {
            const i32 u = p - spacing / 2 + blocks * spacing; // positive before dividing
            axis.lo[p] = (u / spacing) % blocks;
            axis.hi[p] = (axis.lo[p] + 1) % blocks;
            axis.frac[p] = u % spacing;
        }
    }

    vyoPvrtcColor Mix(const std::vector<vyoPvrtcColor>& c, size_t i00, size_t i10, size_t i01, size_t i11, i32 w00,
                      i32 w10, i32 w01, i32 w11) const
    {
        // The weights add up to 16 (4 bpp) or 32 (2 bpp).
        const i32 shift = m_blockW == 8 ? 5 : 4, half = 1 << (shift - 1);
        const vyoPvrtcColor &c00 = c[i00], &c10 = c[i10], &c01 = c[i01], &c11 = c[i11];
        return {(c00.r * w00 + c10.r * w10 + c01.r * w01 + c11.r * w11 + half) >> shift,
                (c00.g * w00 + c10.g * w10 + c01.g * w01 + c11.g * w11 + half) >> shift,
                (c00.b * w00 + c10.b * w10 + c01.b * w01 + c11.b * w11 + half) >> shift,
                (c00.a * w00 + c10.a * w10 + c01.a * w01 + c11.a * w11 + half) >> shift};
    }

    i32 m_blockW = 4, m_blocksX = 0, m_blocksY = 0, m_width = 0, m_height = 0;
    std::vector<u32> m_mod, m_color;
    std::vector<vyoPvrtcColor> m_a, m_b;
    Axis m_x, m_y;
};

// Modulation weights in 32nds (0 = colour A, 32 = colour B).
constexpr i32 c_aiStandard[4] = {0, 12, 20, 32};
constexpr i32 c_aiPunch[4] = {0, 16, 16, 32};
constexpr i32 c_iPunchCode = 2;

struct PixelWeight {
    i32 w;      // 0..32
    bool punch; // alpha forced to 0
};

PixelWeight Weight4(const Blocks& blocks, i32 px, i32 py)
{
    const u32 code = (blocks.Mod(px / 4, py / 4) >> (2 * ((py % 4) * 4 + px % 4))) & 3;
    if (blocks.Color(px / 4, py / 4) & 1)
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

Block2 ReadBlock2(const Blocks& blocks, i32 bx, i32 by)
{
    u32 mod = blocks.Mod(bx, by);
    if (!(blocks.Color(bx, by) & 1))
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

i32 StoredWeightAt(const Blocks& blocks, i32 px, i32 py)
{
    px = (px + blocks.Width()) % blocks.Width();
    py = (py + blocks.Height()) % blocks.Height();
    return StoredWeight2(ReadBlock2(blocks, px / 8, py / 4), px % 8, py % 4);
}

PixelWeight Weight2(const Blocks& blocks, i32 px, i32 py)
{
    const Block2 block = ReadBlock2(blocks, px / 8, py / 4);
    const i32 lx = px % 8, ly = py % 4;
    if (block.mode == eInterp_Direct || ((lx ^ ly) & 1) == 0)
        return {StoredWeight2(block, lx, ly), false};
    auto at = [&](i32 dx, i32 dy) { return StoredWeightAt(blocks, px + dx, py + dy); };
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

inline i32 Blend(i32 a, i32 b, i32 w) { return (a * (32 - w) + b * w + 16) >> 5; }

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
    Blocks blocks;
    if (!pOutA || !pOutB || !blocks.Init(pData, uSize, width, height, b2bpp))
        return false;
    for (i32 py = 0; py < height; ++py)
        for (i32 px = 0; px < width; ++px)
            blocks.Upscale(px, py, pOutA[(size_t)py * width + px], pOutB[(size_t)py * width + px]);
    return true;
}

bool PvrtcDecode(const u8* pData, size_t uSize, i32 width, i32 height, bool b2bpp, u32* pOut)
{
    Blocks blocks;
    if (!pOut || !blocks.Init(pData, uSize, width, height, b2bpp))
        return false;
    for (i32 py = 0; py < height; ++py)
        for (i32 px = 0; px < width; ++px) {
            vyoPvrtcColor ca, cb;
            blocks.Upscale(px, py, ca, cb);
            const PixelWeight w = b2bpp ? Weight2(blocks, px, py) : Weight4(blocks, px, py);
            const i32 alpha = w.punch ? 0 : Blend(ca.a, cb.a, w.w);
            pOut[(size_t)py * width + px] = Pack(Blend(ca.r, cb.r, w.w), Blend(ca.g, cb.g, w.w), Blend(ca.b, cb.b, w.w), alpha);
        }
    return true;
}
