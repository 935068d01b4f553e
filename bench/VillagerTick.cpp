// One simulation tick of a full household on the generated house: 37
// villagers, each with a plan running, ten of them walking across the house
// and back (tests/support/BusyHousehold.h). BM_HouseholdTick is the
// villagers' frame as the house scene runs it; BM_HouseholdPlanRunner is
// the plan runner's part of it on its own (each head's deadline, else its
// update), which the frame reaches through the behaviour tick.
#include "Game/theGameState.h"
#include "Utils/TextManager.h"
#include "support/BusyHousehold.h"
#include "support/TempFolders.h"
#include <benchmark/benchmark.h>

namespace {

void Prepare()
{
    static TempFolders s_folders;
    static bool s_bDone = false;
    if (s_bDone)
        return;
    theGameState::Instance();
    CTextManager::Instance();
    BusyHousehold::Create();
    s_bDone = true;
}

void BM_HouseholdTick(benchmark::State& state)
{
    Prepare();
    for (auto _ : state)
        BusyHousehold::Tick();
}
BENCHMARK(BM_HouseholdTick);

void BM_HouseholdPlanRunner(benchmark::State& state)
{
    Prepare();
    for (auto _ : state)
        BusyHousehold::RunPlans();
}
BENCHMARK(BM_HouseholdPlanRunner);

} // namespace

BENCHMARK_MAIN();
