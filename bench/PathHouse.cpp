// Path searches across the generated house: the longest trip the house has
// (distance field plus path), and 37 of them back to back as a frame in which
// every villager slot asks for a new path would.
#include "House/ContentMap.h"
#include "House/PathFinder.h"
#include "House/WalkPath.h"
#include <benchmark/benchmark.h>
#include <cstdio>

namespace {

// The reachable cell farthest (in wave steps) from a point.
vyoPoint FarthestFrom(vyoPoint pt)
{
    CPathFinder::BuildDistanceField(pt, vyoPoint(0, 0), false);
    i32 iBest = -1, iBestValue = 0;
    for (i32 i = 0; i < 256 * 256; ++i) {
        i32 v = PathField.aDistance[i];
        if (v < PathField_c_uBlocked && v > iBestValue) {
            iBestValue = v;
            iBest = i;
        }
    }
    return iBest < 0 ? pt : vyoPoint((iBest % 256) * 8 + 4, (iBest / 256) * 8 + 4);
}

struct LongestTrip {
    vyoPoint from, to;
    LongestTrip()
    {
        if (!ContentMap.ReadCmapFile(KH_BUNDLE_DIR "/cmap.dat"))
            std::fprintf(stderr, "no generated house at %s: an empty map is used\n", KH_BUNDLE_DIR);
        from = FarthestFrom(ContentMap_c_ptHouseCentre);
        to = FarthestFrom(from);
    }
};

const LongestTrip& Trip()
{
    static LongestTrip s_trip;
    return s_trip;
}

void BM_LongestPath(benchmark::State& state)
{
    const LongestTrip& trip = Trip();
    static CWalkPath s_path;
    for (auto _ : state) {
        bool bFound = s_path.FindPath(trip.from, trip.to, false);
        benchmark::DoNotOptimize(bFound);
    }
    state.counters["points"] = s_path.GetCount();
}
BENCHMARK(BM_LongestPath);

void BM_ThirtySevenLongestPaths(benchmark::State& state)
{
    const LongestTrip& trip = Trip();
    static CWalkPath s_aPaths[37];
    for (auto _ : state) {
        for (i32 i = 0; i < 37; ++i) {
            bool bForward = i % 2 == 0;
            bool bFound = s_aPaths[i].FindPath(bForward ? trip.from : trip.to, bForward ? trip.to : trip.from, false);
            benchmark::DoNotOptimize(bFound);
        }
    }
}
BENCHMARK(BM_ThirtySevenLongestPaths)->Unit(benchmark::kMillisecond);

void BM_ShortTrip(benchmark::State& state)
{
    static CWalkPath s_path;
    const vyoPoint from = ContentMap_c_ptHouseCentre;
    const vyoPoint to(from.x + 120, from.y - 200);
    Trip();
    for (auto _ : state) {
        bool bFound = s_path.FindPath(from, to, false);
        benchmark::DoNotOptimize(bFound);
    }
}
BENCHMARK(BM_ShortTrip);

} // namespace

BENCHMARK_MAIN();
