// Laying out the house's overlay list with every rule finding something to
// draw: every style, expansion and upgrade owned, every expansion being
// built, socks, trash, a full larder and every house state with a picture
// on. The layout runs whenever a house state starts or stops.
#include "House/HouseOverlay.h"
#include "support/OverlayHouse.h"
#include "support/TempFolders.h"
#include <benchmark/benchmark.h>

namespace {

void BM_RebuildEveryRule(benchmark::State& state)
{
    TempFolders folders;
    OverlayHouse::EveryRuleFiring();
    for (auto _ : state) {
        CHouseOverlay::Rebuild();
        benchmark::DoNotOptimize(CHouseOverlay::GetSpriteCount());
    }
    state.counters["sprites"] = CHouseOverlay::GetSpriteCount();
    OverlayHouse::Empty();
}
BENCHMARK(BM_RebuildEveryRule);

} // namespace

BENCHMARK_MAIN();
