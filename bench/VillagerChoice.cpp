// One behaviour choice of a working adult in a full household on the
// generated house, at three hours of the day: all 442 profiles looked at,
// the draw and the start of the chosen behaviour. The last benchmark writes
// a cell of the map before every choice: what the free cells carry is kept
// with every write, so a changed map must not make the next choice dearer.
#include "Game/theGameState.h"
#include "House/ContentMap.h"
#include "House/Daylight.h"
#include "Villagers/Behaviors.h"
#include "Villagers/StartJournal.h"
#include "Villagers/Villager.h"
#include "Villagers/VillagerAI.h"
#include "Villagers/VillagerManager.h"
#include "core/vyoGameState.h"
#include "support/FakeTime.h"
#include "support/TempFolders.h"
#include <benchmark/benchmark.h>
#include <climits>
#include <cstdio>

namespace {

constexpr i64 c_iMidnight = 1781827200; // 2026-06-19 00:00, local = UTC

struct Household {
    Household()
    {
        if (!ContentMap.ReadCmapFile(KH_BUNDLE_DIR "/cmap.dat"))
            std::fprintf(stderr, "no generated house at %s: an empty map is used\n", KH_BUNDLE_DIR);
        theGameState::Instance()->Wide().nextFamilyEmail = UINT_MAX;
        // The choice is measured, not the plan that the chosen behaviour's
        // script would build (a path search of its own).
        StartJournal::SetScriptsOn(false);
        CVillagerManager::Reset();
        for (i32 i = 0; i < VillagerManager_c_iNumMembers; ++i)
            CVillagerManager::AddVillager(-1, i % 2, 40 + 45 * i);
        // Member 12: an office worker of 500 in middling shape who likes
        // two things and dislikes one.
        CVillager& v = CVillagerManager::GetVillager(12);
        v.m_sIdentity.m_iAge = 500;
        v.m_sJob.m_iProfession = 60;
        v.m_sJob.m_iLevel = 2;
        CVillagerStats& s = v.m_sStats;
        s.m_iHealth = 80;
        s.m_iEnergy = 60;
        s.m_iHappiness = 55;
        s.m_iHunger = 40;
        s.m_iDirtiness = 30;
        s.m_iBladder = 35;
        v.m_sLikes.m_iThings[0] = 57;
        v.m_sLikes.m_iThings[1] = 111;
        v.m_sDislikes.m_iThings[0] = 2;
    }
    TempFolders folders;
};

CVillager& Worker()
{
    static Household s_household;
    return CVillagerManager::GetVillager(12);
}

void Choose(benchmark::State& state, bool bMoveTheMap)
{
    FakeTime time(c_iMidnight + state.range(0) * 3600 + 1800);
    CDaylight::Reset();
    CVillager& v = Worker();
    ContentCell cell = ContentMap.GetCellInfo(0, 0);
    i32 iStarted = 0;
    for (auto _ : state) {
        if (bMoveTheMap)
            ContentMap.SetCellInfo(0, 0, cell);
        CVillagerAI::ChooseBehavior(v, v);
        iStarted += v.m_eBehavior >= 0;
    }
    state.counters["behaviour"] = v.m_eBehavior;
    benchmark::DoNotOptimize(iStarted);
}

void BM_ChooseBehavior(benchmark::State& state) { Choose(state, false); }
BENCHMARK(BM_ChooseBehavior)->Arg(8)->Arg(11)->Arg(19)->Arg(23)->Unit(benchmark::kNanosecond);

void BM_ChooseBehaviorAfterAMapChange(benchmark::State& state) { Choose(state, true); }
BENCHMARK(BM_ChooseBehaviorAfterAMapChange)->Arg(11)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
