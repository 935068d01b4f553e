// The daylight queries that the house, the weather and the music ask many
// times a frame: on the device's own clock and calendar, with a game state
// in place (every query reads its day/night swap option), by day, at night
// and during a forced day (which reads the game clock too). Each runs ten
// times; min and max come with the median.
#include "Game/GameClock.h"
#include "Game/theGameState.h"
#include "House/Daylight.h"
#include "support/TempFolders.h"
#include <benchmark/benchmark.h>
#include <algorithm>
#include <vector>

namespace {

struct Household {
    TempFolders folders;
    Household()
    {
        theGameState::Instance();
        CGameClock::Init(CGameClock::c_iNormalSpeed);
        CDaylight::Reset();
    }
    ~Household() { theGameState::Destroy(); }
};

void Settle()
{
    static Household s_household;
    CDaylight::EndForcedDay();
    CDaylight::SetHourOffset(0.0f);
}

// The hour offset puts the clock at iHour whatever the time of the run.
void AtHour(f32 fHour)
{
    CDaylight::SetHourOffset(0.0f);
    CDaylight::SetHourOffset(fHour - CDaylight::GetHour());
}

template <bool (*Query)()>
void Run(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(Query());
}

template <bool (*Query)()>
void BM_ByDay(benchmark::State& state)
{
    Settle();
    AtHour(12.0f);
    Run<Query>(state);
}

template <bool (*Query)()>
void BM_AtNight(benchmark::State& state)
{
    Settle();
    AtHour(23.0f);
    Run<Query>(state);
}

void BM_IsDayDuringAForcedDay(benchmark::State& state)
{
    Settle();
    AtHour(23.0f);
    CDaylight::ForceDay(1000000);
    Run<CDaylight::IsDay>(state);
    CDaylight::EndForcedDay();
}

void BM_GetDarknessAtDusk(benchmark::State& state)
{
    Settle();
    AtHour(CDaylight::GetSunset() + 0.2f);
    for (auto _ : state)
        benchmark::DoNotOptimize(CDaylight::GetDarkness());
}

double Min(const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); }
double Max(const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); }

void Statistics(benchmark::internal::Benchmark* b)
{
    b->Repetitions(10)->ComputeStatistics("min", Min)->ComputeStatistics("max", Max)->ReportAggregatesOnly(true);
}

BENCHMARK_TEMPLATE(BM_ByDay, CDaylight::IsDay)->Apply(Statistics);
BENCHMARK_TEMPLATE(BM_AtNight, CDaylight::IsDay)->Apply(Statistics);
BENCHMARK_TEMPLATE(BM_ByDay, CDaylight::IsDayOrDusk)->Apply(Statistics);
BENCHMARK_TEMPLATE(BM_ByDay, CDaylight::IsMorning)->Apply(Statistics);
BENCHMARK_TEMPLATE(BM_ByDay, CDaylight::IsMidday)->Apply(Statistics);
BENCHMARK_TEMPLATE(BM_AtNight, CDaylight::IsEvening)->Apply(Statistics);
BENCHMARK(BM_IsDayDuringAForcedDay)->Apply(Statistics);
BENCHMARK(BM_GetDarknessAtDusk)->Apply(Statistics);

} // namespace

BENCHMARK_MAIN();
