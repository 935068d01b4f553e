// Decoding (and, for comparison, encoding) a 1024 x 1024 PVRTC page.
#include "atlas/PvrtcEncoder.h"
#include "graphics/vyoPvrtc.h"
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <vector>

namespace {

// Times one decode and one encode of a 1024 x 1024 image per iteration, with the input built
// before the timed loop and the pixels reported as items, so that the rates can be compared.
constexpr int c_iSide = 1024;

std::vector<u8> RandomBlocks(bool b2bpp)
{
    std::vector<u8> data(PvrtcDataSize(c_iSide, c_iSide, b2bpp));
    // The fixed seed gives the same blocks in every run. Bits 16 to 23 are used because the low
    // bits of such a generator repeat after short periods.
    unsigned seed = 12345;
    for (u8& b : data) {
        seed = seed * 1103515245u + 12345u;
        b = (u8)(seed >> 16);
    }
    return data;
}

void BM_DecodePvrtc(benchmark::State& state)
{
    const bool b2bpp = state.range(0) == 2;
    const std::vector<u8> data = RandomBlocks(b2bpp);
    std::vector<u32> out((size_t)c_iSide * c_iSide);
    for (auto _ : state) {
        PvrtcDecode(data.data(), data.size(), c_iSide, c_iSide, b2bpp, out.data());
        benchmark::DoNotOptimize(out.data());
    }
    state.SetItemsProcessed(state.iterations() * c_iSide * c_iSide);
    state.SetLabel(b2bpp ? "2 bpp, pixels" : "4 bpp, pixels");
}
BENCHMARK(BM_DecodePvrtc)->Arg(4)->Arg(2)->Unit(benchmark::kMillisecond);

void BM_EncodePvrtc4(benchmark::State& state)
{
    std::vector<u32> px((size_t)c_iSide * c_iSide);
    // A smooth, opaque gradient that wraps every 256 pixels: x = 300, y = 2 gives 44, 2 and 46, so
    // 0xFF2E022C.
    for (int y = 0; y < c_iSide; ++y)
        for (int x = 0; x < c_iSide; ++x)
            px[(size_t)y * c_iSide + x] = (u32)(x & 255) | (u32)(y & 255) << 8 | (u32)((x + y) & 255) << 16 | 0xFF000000u;
    for (auto _ : state) {
        std::vector<u8> data = atlas::EncodePvrtc4(px.data(), c_iSide, c_iSide, false);
        benchmark::DoNotOptimize(data.data());
    }
    state.SetItemsProcessed(state.iterations() * c_iSide * c_iSide);
}
BENCHMARK(BM_EncodePvrtc4)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
