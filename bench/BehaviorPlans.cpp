// The behaviour scripts on the furnished house of the generated bundle
// (every kind of furniture placed and stamped, a full household): one plan
// of every script and shared routine, each timed alone (the median and the
// longest are the counters), and 30 members starting a behaviour in one
// frame as a step of kind 80 does.
#include "Game/theGameState.h"
#include "Inventory/FurnitureManager.h"
#include "Inventory/FurnitureState.h"
#include "Utils/StringIds.h"
#include "Villagers/Behaviors.h"
#include "Villagers/Behaviours/SharedRoutines.h"
#include "Villagers/StartJournal.h"
#include "Villagers/Villager.h"
#include "Villagers/VillagerManager.h"
#include "core/vyoRandom.h"
#include "support/FullHousehold.h"
#include "support/FurnishedRooms.h"
#include "support/HouseGame.h"
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <string>
#include <vector>

namespace {

// Builds the setting that the three benchmarks share. On false the benchmark is already marked as
// skipped, and the caller must return without entering its loop.
bool FurnishedHouse(HouseGame& game, benchmark::State& state)
{
    if (!FurnishedRooms::EnterAndFurnish(game)) {
        state.SkipWithError("the game did not reach the house");
        return false;
    }
    for (i32 i = 0; i < Furniture_c_iMaxRecords; ++i)
        CFurnitureManager::StampInMap(i);
    FullHousehold::Make();
    StartJournal::SetScriptsOn(true);
    return true;
}

using Clock = std::chrono::steady_clock;

// Sorts the caller's samples in place and reads the counters off the ends and the middle. An even
// count gives the upper of the two middle values: of 4 samples, index 2, the third smallest. With
// no samples no counter is set, as front() and back() need at least one.
void ReportSpread(benchmark::State& state, std::vector<double>& us)
{
    if (us.empty())
        return;
    std::sort(us.begin(), us.end());
    state.counters["min_us"] = us.front();
    state.counters["median_us"] = us[us.size() / 2];
    state.counters["max_us"] = us.back();
    state.counters["plans"] = (double)us.size();
}

// Pools one sample per script and iteration, taken around Start alone. The benchmark's own time
// also holds the clearing and the clock reads, so the cost of a plan is read from the counters.
void BM_OnePlanOfEveryScript(benchmark::State& state)
{
    HouseGame game;
    if (!FurnishedHouse(game, state))
        return;
    std::vector<double> us;
    // Room for 64 passes over the ids; the ten iterations set below stay within it, so the vector
    // does not grow during the run.
    us.reserve(eBehavior_NumberOf * 64);
    BehaviorArgumentBlock block;
    for (auto _ : state)
        for (i32 iId = 0; iId < eBehavior_NumberOf; ++iId) {
            if (CBehaviors::GetSlot(iId).IsEmpty())
                continue;
            // The ids are dealt out over the household in turn: with 30 members, id 31 goes to
            // member 1. A script gets the same member in every iteration.
            CVillager& v = CVillagerManager::GetVillager(iId % VillagerManager_c_iNumMembers);
            // Cleared before the clock is read, so that this work stays out of the sample.
            CVillagerPlans::Clear(v, v, true);
            const Clock::time_point t0 = Clock::now();
            CBehaviors::Start(v, iId, block.aInts);
            us.push_back(std::chrono::duration<double, std::micro>(Clock::now() - t0).count());
        }
    ReportSpread(state, us);
}
BENCHMARK(BM_OnePlanOfEveryScript)->Unit(benchmark::kMillisecond)->Iterations(10);

// Runs each routine on every member in turn. The samples of all routines share one spread, and the
// longest of each is kept apart, numbered by its place in the table: max_us_0 is SitAtComputer.
void BM_OnePlanOfEverySharedRoutine(benchmark::State& state)
{
    HouseGame game;
    if (!FurnishedHouse(game, state))
        return;
    // The first routine takes a second argument, so a lambda without captures wraps it to fit the
    // table's pointer type.
    void (*const aRoutines[])(CVillager&) = {
        [](CVillager& v) { BehaviorRoutines::SitAtComputer(v, eString_BrowsingWeb); },
        BehaviorRoutines::StudyAtHotSpot18,
        BehaviorRoutines::StudyAtHotSpot96,
        BehaviorRoutines::StudyAtFixedPoint,
        BehaviorRoutines::PlayWorkshopVariant1,
        BehaviorRoutines::PlayWorkshopVariant2,
        BehaviorRoutines::PlayWorkshopVariant3,
        BehaviorRoutines::PlanDustingRoute,
    };
    std::vector<double> us;
    double aLongest[vyoCountOf(aRoutines)] = {};
    for (auto _ : state)
        for (size_t r = 0; r < vyoCountOf(aRoutines); ++r)
            for (i32 i = 0; i < VillagerManager_c_iNumMembers; ++i) {
                CVillager& v = CVillagerManager::GetVillager(i);
                CVillagerPlans::Clear(v, v, true);
                // Reservations left by the member before are dropped, so that they do not shape
                // this member's plan.
                CBehaviors::ClearReservations();
                const Clock::time_point t0 = Clock::now();
                aRoutines[r](v);
                us.push_back(std::chrono::duration<double, std::micro>(Clock::now() - t0).count());
                aLongest[r] = std::max(aLongest[r], us.back());
            }
    ReportSpread(state, us);
    for (size_t r = 0; r < vyoCountOf(aRoutines); ++r)
        state.counters["max_us_" + std::to_string(r)] = aLongest[r];
}
BENCHMARK(BM_OnePlanOfEverySharedRoutine)->Unit(benchmark::kMillisecond)->Iterations(10);

// A crew's kind-80 step: every member at home starts the behaviour (the
// age bounds that the step passes leave nobody out).
constexpr i32 c_iAnyAge = 7;
void BM_ThirtyMembersStartABehaviourInOneFrame(benchmark::State& state)
{
    HouseGame game;
    if (!FurnishedHouse(game, state))
        return;
    // Nothing is cleared between iterations: from the second on, the members are told to start the
    // behaviour they were given before.
    for (auto _ : state)
        CVillagerManager::StartBehaviorForAll(eBehavior_CelebrateHouseUpgrade, c_iAnyAge, c_iAnyAge, -1, nullptr, 0);
}
BENCHMARK(BM_ThirtyMembersStartABehaviourInOneFrame)->Unit(benchmark::kMicrosecond)->Repetitions(9);

} // namespace

BENCHMARK_MAIN();
