// Looking up atlas entries by name in the generated bundle's pages: every
// entry's own name in turn, and names that no entry has.
#include "graphics/vyoTexturePages.h"
#include "support/ScopedBundle.h"
#include "support/TempFolders.h"
#include <benchmark/benchmark.h>
#include <string>
#include <vector>

namespace {

// Holds the generated bundle's page indexes for one benchmark. The members are built in the order
// written, so the folders and the bundle stand before the constructor's body loads the indexes,
// and the destructor's body shuts the pages down while both still exist.
struct Bundle {
    TempFolders folders; // the log of pages that cannot load without GL
    ScopedBundle bundle{KH_BUNDLE_DIR};
    std::vector<std::string> names;

    Bundle()
    {
        vyoTexturePages::Shutdown();
        vyoTexturePages::LoadIndexes();
        for (i32 p = 0; p < vyoTexturePages::GetPageCount(); ++p) {
            vyoTexturePage* page = vyoTexturePages::GetPage(p);
            for (i32 i = 0; i < page->GetEntryCount(); ++i)
                names.push_back(page->GetEntry(i)->name);
        }
    }
    ~Bundle() { vyoTexturePages::Shutdown(); }
};

void BM_FindEveryEntry(benchmark::State& state)
{
    Bundle b;
    if (b.names.empty()) {
        state.SkipWithError("the generated bundle has no atlas entries");
        return;
    }
    for (auto _ : state)
        for (const std::string& name : b.names)
            benchmark::DoNotOptimize(vyoTexturePages::FindEntry(name.c_str()));
    // One iteration looks up every name, so the count is scaled by the iterations, divided by the
    // time and inverted into seconds per lookup: 500 names over 1000 iterations in 0.05 s give
    // 0.0000001 s, or 100 ns.
    state.counters["per_lookup"] = benchmark::Counter(
        (double)b.names.size(), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.SetLabel(std::to_string(b.names.size()) + " entries");
}
BENCHMARK(BM_FindEveryEntry)->Unit(benchmark::kMicrosecond);

void BM_FindMissingEntry(benchmark::State& state)
{
    Bundle b;
    const char* const missing[] = {"no_such_image.png", "Furniture/Nothing here.png", "x"};
    size_t i = 0;
    // One name per iteration, wrapping after the third, so the time is an average over the three.
    for (auto _ : state)
        benchmark::DoNotOptimize(vyoTexturePages::FindEntry(missing[i++ % std::size(missing)]));
}
BENCHMARK(BM_FindMissingEntry);

} // namespace

BENCHMARK_MAIN();
