#include "atlas/PvrWriter.h"
#include "atlas/PvrtcEncoder.h"
#include "graphics/vyoTexture.h"
#include "graphics/vyoPvrtc.h"
#include <gtest/gtest.h>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace {

constexpr u32 c_uModeBit = 1;

// Opaque colour words: A is RGB 554, B is RGB 555.
u32 OpaqueA(u32 r5, u32 g5, u32 b4) { return 0x8000 | r5 << 10 | g5 << 5 | b4 << 1; }
u32 OpaqueB(u32 r5, u32 g5, u32 b5) { return (0x8000 | r5 << 10 | g5 << 5 | b5) << 16; }

// Every block of the image gets the same 64 bits.
std::vector<u8> Uniform(i32 w, i32 h, bool b2bpp, u32 modulation, u32 color)
{
    std::vector<u8> data(PvrtcDataSize(w, h, b2bpp));
    for (size_t i = 0; i < data.size(); i += 8)
        for (int k = 0; k < 4; ++k) {
            data[i + k] = (u8)(modulation >> (8 * k));
            data[i + 4 + k] = (u8)(color >> (8 * k));
        }
    return data;
}

std::vector<u32> Decode(const std::vector<u8>& data, i32 w, i32 h, bool b2bpp)
{
    std::vector<u32> out((size_t)w * h, 0xDEADBEEF);
    EXPECT_TRUE(PvrtcDecode(data.data(), data.size(), w, h, b2bpp, out.data()));
    return out;
}

u32 Rgba(u32 r, u32 g, u32 b, u32 a) { return r | g << 8 | b << 16 | a << 24; }
i32 Ch(u32 c, int k) { return (i32)((c >> (8 * k)) & 0xFF); }

// Pixel (x, y) of a 4 bpp block carries the 2-bit code at bit 2 (4y + x).
u32 ModulationByColumn(const u32 codes[4])
{
    u32 m = 0;
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            m |= codes[x] << (2 * (y * 4 + x));
    return m;
}

} // namespace

TEST(PvrtcDecoder, BlocksLieInMortonOrder)
{
    struct Case {
        u32 bx, by, blocksX, blocksY, index;
    } cases[] = {
        {0, 0, 4, 4, 0}, {0, 1, 4, 4, 1}, {1, 0, 4, 4, 2}, {1, 1, 4, 4, 3}, {2, 0, 4, 4, 8}, {3, 3, 4, 4, 15},
        // Wider than high: the extra bits of x follow the interleaved ones.
        {2, 0, 4, 2, 4}, {3, 1, 4, 2, 7}, {0, 3, 2, 4, 5},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PvrtcMortonIndex(c.bx, c.by, c.blocksX, c.blocksY), c.index) << c.bx << "," << c.by;
}

TEST(PvrtcDecoder, ColoursUnpackInBothEncodings)
{
    struct Case {
        u32 word;
        bool b;
        vyoPvrtcColor expected;
    } cases[] = {
        {OpaqueA(31, 0, 15), false, {255, 0, 255, 255}},
        {OpaqueA(16, 8, 8), false, {132, 66, 136, 255}},
        {OpaqueB(0, 31, 31), true, {0, 255, 255, 255}},
        // Translucent A: ARGB 3443; B: ARGB 3444. Three alpha bits reach 238.
        {7u << 12 | 15u << 8 | 0u << 4 | 7u << 1, false, {255, 0, 255, 238}},
        {(3u << 12 | 8u << 8 | 4u << 4 | 2u) << 16, true, {136, 68, 34, 102}},
    };
    for (const Case& c : cases) {
        const vyoPvrtcColor got = c.b ? PvrtcColorB(c.word) : PvrtcColorA(c.word);
        EXPECT_EQ(got.r, c.expected.r) << std::hex << c.word;
        EXPECT_EQ(got.g, c.expected.g) << std::hex << c.word;
        EXPECT_EQ(got.b, c.expected.b) << std::hex << c.word;
        EXPECT_EQ(got.a, c.expected.a) << std::hex << c.word;
    }
}

TEST(PvrtcDecoder, UniformBlocksGiveOneColour)
{
    // A and B alike: every modulation value gives the same colour.
    const std::vector<u32> px = Decode(Uniform(16, 8, false, 0x1B1B1B1B, OpaqueA(31, 0, 0) | OpaqueB(31, 0, 0)), 16, 8, false);
    for (u32 p : px)
        EXPECT_EQ(p, Rgba(255, 0, 0, 255));
}

TEST(PvrtcDecoder, ModulationBlendsFromAToB)
{
    // Black A, white B, the four codes across each block row.
    const u32 codes[4] = {0, 1, 2, 3};
    const std::vector<u32> px = Decode(Uniform(8, 8, false, ModulationByColumn(codes), OpaqueA(0, 0, 0) | OpaqueB(31, 31, 31)), 8, 8, false);
    const i32 expected[4] = {0, 96, 159, 255}; // 0, 3/8, 5/8 and all of B
    for (i32 y = 0; y < 8; ++y)
        for (i32 x = 0; x < 8; ++x) {
            const u32 p = px[(size_t)y * 8 + x];
            EXPECT_EQ(Ch(p, 0), expected[x % 4]) << x << "," << y;
            EXPECT_EQ(Ch(p, 3), 255);
        }
}

TEST(PvrtcDecoder, NeighbouringBlocksBlendBilinearly)
{
    // Columns of blocks alternate black and white (A = B in each block);
    // between block centres the colour runs linearly.
    const i32 w = 16, h = 8;
    std::vector<u8> data(PvrtcDataSize(w, h, false), 0);
    for (u32 by = 0; by < 2; ++by)
        for (u32 bx = 0; bx < 4; ++bx) {
            const u32 color = (bx % 2) ? (OpaqueA(31, 31, 15) | OpaqueB(31, 31, 31)) : (OpaqueA(0, 0, 0) | OpaqueB(0, 0, 0));
            u8* block = &data[PvrtcMortonIndex(bx, by, 4, 2) * 8];
            for (int k = 0; k < 4; ++k)
                block[4 + k] = (u8)(color >> (8 * k));
        }
    const std::vector<u32> px = Decode(data, w, h, false);
    const i32 row[8] = {128, 64, 0, 64, 128, 191, 255, 191}; // block centres at x = 2, 6, 10, 14
    for (i32 x = 0; x < 8; ++x)
        EXPECT_NEAR(Ch(px[(size_t)3 * w + x], 0), row[x], 1) << x;
}

TEST(PvrtcDecoder, PunchThroughClearsAlpha)
{
    const u32 codes[4] = {0, 1, 2, 3};
    const std::vector<u32> px = Decode(Uniform(8, 8, false, ModulationByColumn(codes), c_uModeBit | OpaqueA(0, 0, 0) | OpaqueB(31, 31, 31)), 8, 8, false);
    struct Expect {
        i32 value, alpha;
    } expected[4] = {{0, 255}, {128, 255}, {128, 0}, {255, 255}};
    for (i32 x = 0; x < 4; ++x) {
        EXPECT_EQ(Ch(px[x], 0), expected[x].value) << x;
        EXPECT_EQ(Ch(px[x], 3), expected[x].alpha) << x;
    }
}

TEST(PvrtcDecoder, TwoBitsPerPixel)
{
    const u32 color = OpaqueA(0, 0, 0) | OpaqueB(31, 31, 31);
    // Direct mode: one bit per pixel of the 8 x 4 block, in row order.
    std::vector<u32> px = Decode(Uniform(16, 8, true, 0x0F0F0F0F, color), 16, 8, true);
    for (i32 y = 0; y < 8; ++y)
        for (i32 x = 0; x < 16; ++x)
            EXPECT_EQ(Ch(px[(size_t)y * 16 + x], 1), ((x % 8) < 4) ? 255 : 0) << x << "," << y;
    // Interpolated mode with every stored value at B: the pixels between
    // them average to B as well; with every stored value at A, to A.
    px = Decode(Uniform(16, 8, true, 0xFFFFFFFE, c_uModeBit | color), 16, 8, true);
    for (u32 p : px)
        EXPECT_EQ(Ch(p, 0), 255);
    px = Decode(Uniform(16, 8, true, 0, c_uModeBit | color), 16, 8, true);
    for (u32 p : px)
        EXPECT_EQ(Ch(p, 0), 0);
}

TEST(PvrtcDecoder, HorizontalInterpolationAveragesLeftAndRight)
{
    // Horizontal mode (bit 0 set, bit 20 clear). Stored codes alternate 3
    // and 0 along each row, so every pixel between them is half way.
    u32 mod = 0;
    i32 index = 0;
    for (i32 y = 0; y < 4; ++y)
        for (i32 x = 0; x < 8; ++x)
            if (((x ^ y) & 1) == 0) {
                mod |= (u32)((index % 2) ? 0 : 3) << (2 * index);
                ++index;
            }
    mod = (mod & ~(3u << 20)) | 1u; // centre value 0, horizontal, first value keeps its high bit (3)
    const std::vector<u32> px = Decode(Uniform(16, 8, true, mod, c_uModeBit | OpaqueA(0, 0, 0) | OpaqueB(31, 31, 31)), 16, 8, true);
    EXPECT_EQ(Ch(px[1], 0), 128); // between 255 at x 0 and 0 at x 2
}

TEST(PvrtcDecoder, RefusesSizesThatDoNotFit)
{
    std::vector<u8> data(32, 0);
    std::vector<u32> out(64);
    EXPECT_FALSE(PvrtcDecode(data.data(), data.size(), 12, 8, false, out.data()));
    EXPECT_FALSE(PvrtcDecode(data.data(), 31, 8, 8, false, out.data()));
    EXPECT_TRUE(PvrtcDecode(data.data(), data.size(), 8, 8, false, out.data()));
}

TEST(PvrtcEncoder, RoundTripStaysWithinBound)
{
    // Smooth 64 x 64 waves that tile, as PVRTC wraps at the edges; opaque
    // and translucent.
    const i32 n = 64;
    for (bool bAlpha : {false, true}) {
        std::vector<u32> src((size_t)n * n);
        for (i32 y = 0; y < n; ++y)
            for (i32 x = 0; x < n; ++x) {
                const double fx = 2 * M_PI * x / n, fy = 2 * M_PI * y / n;
                const u32 a = bAlpha ? (u32)(160 + 90 * std::sin(fx)) : 255;
                src[(size_t)y * n + x] = Rgba((u32)(128 + 100 * std::sin(fx)), (u32)(128 + 100 * std::cos(fy)),
                                              (u32)(128 + 60 * std::sin(fx + fy)), a);
            }
        const std::vector<u8> data = atlas::EncodePvrtc4(src.data(), n, n, bAlpha);
        const std::vector<u32> out = Decode(data, n, n, false);
        double sum = 0;
        i32 worst = 0;
        for (size_t i = 0; i < src.size(); ++i)
            for (int k = 0; k < 4; ++k) {
                const i32 d = std::abs(Ch(out[i], k) - Ch(src[i], k));
                sum += d;
                worst = std::max(worst, d);
            }
        const double mean = sum / (src.size() * 4.0);
        // Translucent blocks keep only 4-bit colours and 3-bit alpha.
        EXPECT_LT(mean, bAlpha ? 6.0 : 3.0) << "alpha " << bAlpha;
        EXPECT_LT(worst, bAlpha ? 24 : 16) << "alpha " << bAlpha;
    }
}

TEST(PvrtcDecoder, EveryCutOfAPageIsRefusedOrDecodedInBounds)
{
    // Through the texture's own checks: a cut file never reaches the decoder
    // with too little data.
    std::vector<u32> px(16 * 16, 0xFF808080);
    const std::vector<u8> file = atlas::MakePvr(px.data(), 16, 16, atlas::PvrFormat::PVRTC4, false);
    std::vector<u32> out(16 * 16);
    for (size_t n = 0; n <= file.size(); ++n) {
        vyoPvrHeader h;
        const bool ok = vyoTexture::CheckPvr(file.data(), n, &h) == ePvrCheck_Ok;
        EXPECT_EQ(ok, n == file.size()) << n;
        if (ok) {
            EXPECT_TRUE(PvrtcDecode(file.data() + 52, h.dataSize, 16, 16, false, out.data()));
        }
    }
    EXPECT_NEAR(Ch(out[0], 0), 128, 6) << "grey survives the round trip, within 5-bit steps";
    EXPECT_EQ(Ch(out[0], 3), 255);
}
