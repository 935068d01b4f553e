// FindObject on the generated house: one lookup of every object id the
// house carries, as the scripts' walks to areas ask for them. Reported per
// lookup (items).
#include "House/ContentMap.h"
#include "House/HouseGameState.h"
#include <benchmark/benchmark.h>
#include <cstdio>
#include <vector>

namespace {

// The scripts run with the house scene's sounds on: FindObject collects
// every free hit.
class LoudHouse : public IHouseGameState {
public:
    const char* GetDataPath(const char*) override { return ""; }
    i32 GetScreenWidth() override { return 800; }
    bool IsSilent() override { return false; }
};

const std::vector<i32>& ObjectsOfTheHouse()
{
    static std::vector<i32> s_objects = [] {
        static LoudHouse s_state;
        SetHouseGameState(&s_state);
        if (!ContentMap.ReadCmapFile(KH_BUNDLE_DIR "/cmap.dat"))
            std::fprintf(stderr, "no generated house at %s: nothing is measured\n", KH_BUNDLE_DIR);
        std::vector<i32> objects;
        for (i32 i = 1; i < 256; ++i)
            if (ContentMap.FindObject(i) != vyoPoint(0, 0))
                objects.push_back(i);
        return objects;
    }();
    return s_objects;
}

void BM_FindObject(benchmark::State& state)
{
    const std::vector<i32>& objects = ObjectsOfTheHouse();
    for (auto _ : state)
        for (i32 iObject : objects)
            benchmark::DoNotOptimize(ContentMap.FindObject(iObject));
    state.SetItemsProcessed((i64)state.iterations() * (i64)objects.size());
    state.counters["objects"] = (double)objects.size();
}

BENCHMARK(BM_FindObject)->Repetitions(9);

// The object with the most cells: the longest lookup.
void BM_FindLargestObject(benchmark::State& state)
{
    ObjectsOfTheHouse();
    i32 aCells[256] = {};
    for (i32 r = 1; r < 256; ++r)
        for (i32 c = 1; c < 256; ++c)
            ++aCells[ContentMap.GetCellInfo(r, c).object];
    i32 iLargest = 1;
    for (i32 i = 1; i < 256; ++i)
        if (aCells[i] > aCells[iLargest])
            iLargest = i;
    for (auto _ : state)
        benchmark::DoNotOptimize(ContentMap.FindObject(iLargest));
    state.counters["object"] = iLargest;
    state.counters["cells"] = aCells[iLargest];
}
BENCHMARK(BM_FindLargestObject)->Repetitions(9);

} // namespace

BENCHMARK_MAIN();
