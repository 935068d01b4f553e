// Ten days away for a full household in the running game's house: the
// catch-up the house scene runs when the game comes back (ageing within its
// caps, the life steps and the career work of those steps), and the time
// warp's uncapped one, which catches up a whole day of age units.
#include "Game/CatchUpHelper.h"
#include "Game/theGameState.h"
#include "Villagers/Villager.h"
#include "Villagers/VillagerManager.h"
#include "core/vyoGameState.h"
#include "support/FullHousehold.h"
#include "support/HouseGame.h"
#include <benchmark/benchmark.h>

namespace {

constexpr u32 c_uTenDays = 10 * 86400;

void BM_CatchUpTenDaysAway(benchmark::State& state)
{
    const bool bWarp = state.range(0) != 0;
    HouseGame game;
    if (!(game.Start() && game.FramesUntil(eScene_Menu, 200) && game.EnterHouse())) {
        state.SkipWithError("the game did not reach the house");
        return;
    }
    FullHousehold::Make();
    // A game older than the absence, so that the clocks can lie ten days back.
    vyoGameState::ShiftStartTime(-(i32)(2 * c_uTenDays));
    static u8 s_snapshot[VillagerManager_c_uRecordSize];
    CVillagerManager::Save(s_snapshot);
    i32 iUnits = 0;
    for (auto _ : state) {
        state.PauseTiming();
        CVillagerManager::Load(s_snapshot);
        const u32 uAway = vyoGameState::GetElapsedSeconds() - c_uTenDays;
        for (i32 i = 0; i < VillagerManager_c_iNumMembers; ++i)
            CVillagerManager::GetMember(i).m_sStats.m_uAgeClock = uAway;
        const i32 iAgeBefore = CVillagerManager::GetMember(0).m_sIdentity.m_iAge;
        state.ResumeTiming();
        if (bWarp) {
            CVillagerManager::AgeAll(true);
            CVillagerManager::LifeStep();
        } else {
            CCatchUpHelper::Instance()->CatchUp();
        }
        iUnits = CVillagerManager::GetMember(0).m_sIdentity.m_iAge - iAgeBefore;
    }
    state.counters["units"] = iUnits;
    state.counters["members"] = CVillagerManager::FamilySize();
}
BENCHMARK(BM_CatchUpTenDaysAway)->ArgName("warp")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
