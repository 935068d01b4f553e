/*
 * Encodes pixels into PVRTC blocks in two passes over one buffer. The first pass stores two
 * colours for each block; the second has those colours upscaled as a decoder would and picks a
 * two-bit code for each pixel. The passes cannot be merged, since the upscaled colours at a pixel
 * also depend on neighbouring blocks. Both find a block through PvrtcMortonIndex, so they must
 * pass it the same block counts.
 */
#include "atlas/PvrtcEncoder.h"
#include "graphics/vyoPvrtc.h"
#include <algorithm>

namespace atlas {

namespace {

uint32_t Quantise(uint32_t v8, int bits) { return (v8 * ((1u << bits) - 1) + 127) / 255; }
uint32_t Channel(uint32_t c, int shift) { return (c >> shift) & 0xFF; }

// Bit 15 marks the colour as opaque. Blue gets only 4 bits, shifted up by one, because bit 0 of
// the word is the mode bit and must stay clear: white gives 0xFFFE.
uint32_t OpaqueA(uint32_t c) { return 0x8000 | Quantise(Channel(c, 0), 5) << 10 | Quantise(Channel(c, 8), 5) << 5 | Quantise(Channel(c, 16), 4) << 1; }
// Colour B has no mode bit to spare room for, so blue keeps 5 bits and white gives 0xFFFF.
uint32_t OpaqueB(uint32_t c) { return 0x8000 | Quantise(Channel(c, 0), 5) << 10 | Quantise(Channel(c, 8), 5) << 5 | Quantise(Channel(c, 16), 5); }
// Bit 15 stays clear and alpha takes 3 bits, which leaves 4 for red and green and 3 for blue above
// the clear mode bit.
uint32_t TranslucentA(uint32_t c)
{
    return Quantise(Channel(c, 24), 3) << 12 | Quantise(Channel(c, 0), 4) << 8 | Quantise(Channel(c, 8), 4) << 4 | Quantise(Channel(c, 16), 3) << 1;
}
uint32_t TranslucentB(uint32_t c)
{
    return Quantise(Channel(c, 24), 3) << 12 | Quantise(Channel(c, 0), 4) << 8 | Quantise(Channel(c, 8), 4) << 4 | Quantise(Channel(c, 16), 4);
}

void Put32(uint8_t* p, uint32_t v)
{
    p[0] = (uint8_t)v;
    p[1] = (uint8_t)(v >> 8);
    p[2] = (uint8_t)(v >> 16);
    p[3] = (uint8_t)(v >> 24);
}

// Weights of 2, 4, 1 and 2 for red, green, blue and alpha; the largest result is 9 * 255 = 2295.
int Luma(uint32_t c) { return 2 * (int)Channel(c, 0) + 4 * (int)Channel(c, 8) + (int)Channel(c, 16) + 2 * (int)Channel(c, 24); }

// The darkest and the brightest pixel of one 4 x 4 block (alpha counts as
// brightness), which span the block's colours well where they change
// together.
void BlockExtremes(const uint32_t* rgba, int width, int bx, int by, uint32_t& lo, uint32_t& hi, bool& bOpaque)
{
    // Both limits lie outside the range of Luma, so the first pixel sets lo and hi. In a block of
    // one colour they stay equal.
    int loLuma = 1 << 30, hiLuma = -1;
    bOpaque = true;
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) {
            const uint32_t c = rgba[(size_t)(by * 4 + y) * width + bx * 4 + x];
            const int l = Luma(c);
            if (l < loLuma) {
                loLuma = l;
                lo = c;
            }
            if (l > hiLuma) {
                hiLuma = l;
                hi = c;
            }
            bOpaque = bOpaque && Channel(c, 24) == 255;
        }
}

// Sums the squared differences over the four channels. The weight w counts eighths of b: from 0 to
// 255 with w = 3 the blend is (255 * 3 + 4) / 8 = 96.
int Error(const vyoPvrtcColor& a, const vyoPvrtcColor& b, int w, uint32_t target)
{
    int err = 0;
    const int ca[4] = {a.r, a.g, a.b, a.a}, cb[4] = {b.r, b.g, b.b, b.a};
    for (int k = 0; k < 4; ++k) {
        const int v = (ca[k] * (8 - w) + cb[k] * w + 4) / 8;
        const int d = v - (int)Channel(target, 8 * k);
        err += d * d;
    }
    return err;
}

} // namespace

uint32_t PvrtcColorWord(uint32_t colorA, uint32_t colorB, bool bOpaque)
{
    const uint32_t a = bOpaque ? OpaqueA(colorA) : TranslucentA(colorA);
    const uint32_t b = bOpaque ? OpaqueB(colorB) : TranslucentB(colorB);
    return a | b << 16;
}

std::vector<uint8_t> EncodePvrtc4(const uint32_t* rgba, int width, int height, bool bAlpha)
{
    const size_t size = PvrtcDataSize(width, height, false);
    std::vector<uint8_t> data(size, 0);
    if (width < 8 || height < 8 || size == 0)
        return data; // below 2 x 2 blocks: left blank
    const int blocksX = width / 4, blocksY = height / 4;
    for (int by = 0; by < blocksY; ++by)
        for (int bx = 0; bx < blocksX; ++bx) {
            uint32_t lo = 0, hi = 0;
            bool bOpaque;
            BlockExtremes(rgba, width, bx, by, lo, hi, bOpaque);
            // A block has eight bytes: the pixel codes in the first four and the colour word in
            // the last four.
            uint8_t* block = &data[(size_t)PvrtcMortonIndex(bx, by, blocksX, blocksY) * 8];
            // Without bAlpha, translucent pixels do not cost the block any colour bits.
            Put32(block + 4, PvrtcColorWord(lo, hi, bOpaque || !bAlpha));
        }
    // Pick each pixel's modulation against the colours the decoder blends.
    std::vector<vyoPvrtcColor> a((size_t)width * height), b((size_t)width * height);
    // Runs only once all the colour words are stored, because the blend reaches across block
    // edges.
    PvrtcUpscaleColors(data.data(), data.size(), width, height, false, a.data(), b.data());
    // Eighths of colour B for codes 0 to 3: pure A, 3/8, 5/8 and pure B.
    static const int c_aiWeights[4] = {0, 3, 5, 8};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const size_t i = (size_t)y * width + x;
            int best = 0, bestErr = 1 << 30;
            for (int code = 0; code < 4; ++code) {
                const int err = Error(a[i], b[i], c_aiWeights[code], rgba[i]);
                // On a tie the lower code stays, so where A and B are equal the code is 0.
                if (err < bestErr) {
                    bestErr = err;
                    best = code;
                }
            }
            uint8_t* block = &data[(size_t)PvrtcMortonIndex(x / 4, y / 4, blocksX, blocksY) * 8];
            // Two bits per pixel, row by row: x = 5, y = 2 gives bit 2 * (2 * 4 + 1) = 18, which
            // is byte 2, shift 2. The position is even, so a code does not straddle two bytes.
            const int bit = 2 * ((y % 4) * 4 + x % 4);
            // OR is enough because the buffer starts as zeros and each pixel is visited once.
            block[bit / 8] |= (uint8_t)(best << (bit % 8));
        }
    return data;
}

} // namespace atlas
