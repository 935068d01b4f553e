// The house scene's tick in the running game on the generated bundle, with
// no pets: with nobody at home, a tick whose timed block is not due; with
// the founder alone at home (an empty house would be a lost family, whose
// box the block shows), the same tick and one whose block runs and finds
// nothing due (no pop-up, no visit, no event).
#include "Game/theGameState.h"
#include "NPC/PetManager.h"
#include "Scenes/HouseSceneTimed.h"
#include "Scenes/MainScene.h"
#include "Villagers/VillagerManager.h"
#include "support/AllocationCounter.h"
#include "support/HouseGame.h"
#include <benchmark/benchmark.h>

namespace {

bool QuietHouse(HouseGame& game, benchmark::State& state, bool bFounderHome)
{
    if (!game.Start() || !game.FramesUntil(eScene_Menu, 200) || !game.EnterHouse()) {
        state.SkipWithError("the game did not reach the house");
        return false;
    }
    if (!bFounderHome)
        CVillagerManager::ResetHousehold();
    CPetManager::Reset();
    // Nothing is due within the hour.
    theGameState::Instance()->Wide().nextIslandEvent = ~0u;
    return true;
}

void BM_MainSceneUpdate(benchmark::State& state)
{
    const bool bFounderHome = state.range(0) != 0;
    const bool bTimedBlock = state.range(1) != 0;
    HouseGame game;
    FixedRandom draws;
    if (!QuietHouse(game, state, bFounderHome))
        return;
    theMainScene* pScene = theMainScene::Get();
    // A first round outside the measurement: the block's mark is set.
    HouseSceneTimed::RunOnNextTick();
    pScene->Update();
    AllocationCounter allocations;
    for (auto _ : state) {
        if (bTimedBlock)
            HouseSceneTimed::RunOnNextTick();
        pScene->Update();
    }
    state.counters["allocations"] = allocations.Count();
}
BENCHMARK(BM_MainSceneUpdate)
    ->ArgNames({"founder", "timed_block"})
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({1, 1})
    ->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
