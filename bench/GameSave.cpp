// A full save and a full load of the game record, each with its file write
// or read in a temporary documents folder.
#include "Game/GameStats.h"
#include "Game/theGameState.h"
#include "support/FullHousehold.h"
#include "support/HouseGame.h"
#include "support/TempFolders.h"
#include <benchmark/benchmark.h>

namespace {

// A game in progress in slot 1.
theGameState* StartedGame()
{
    theGameState::Destroy();
    theGameState* pState = theGameState::Instance();
    pState->NewGame();
    CGameStats::Set(CGameStats::eWord_GameStart, (i32)vyoGameState::GetElapsedSeconds() + 1);
    pState->Settings().currentSlot = 1;
    return pState;
}

void BM_SaveGameRecord(benchmark::State& state)
{
    TempFolders folders;
    theGameState* pGame = StartedGame();
    for (auto _ : state) {
        bool bSaved = pGame->Save(1);
        benchmark::DoNotOptimize(bSaved);
    }
    state.SetBytesProcessed((i64)state.iterations() * 154388);
    theGameState::Destroy();
}
BENCHMARK(BM_SaveGameRecord)->Unit(benchmark::kMicrosecond);

void BM_SaveAll(benchmark::State& state)
{
    TempFolders folders;
    theGameState* pGame = StartedGame();
    for (auto _ : state) {
        bool bSaved = pGame->SaveAll();
        benchmark::DoNotOptimize(bSaved);
    }
    theGameState::Destroy();
}
BENCHMARK(BM_SaveAll)->Unit(benchmark::kMicrosecond);

void BM_LoadGameRecord(benchmark::State& state)
{
    TempFolders folders;
    theGameState* pGame = StartedGame();
    if (!pGame->Save(1)) {
        state.SkipWithError("the game could not be saved");
        return;
    }
    for (auto _ : state) {
        bool bLoaded = pGame->Load(1);
        benchmark::DoNotOptimize(bLoaded);
    }
    state.SetBytesProcessed((i64)state.iterations() * 154388);
    theGameState::Destroy();
}
BENCHMARK(BM_LoadGameRecord)->Unit(benchmark::kMicrosecond);

// A long game's full household loaded in the running house: every villager
// picks a walk on the house's own map as the load places it.
void BM_LoadFullGame(benchmark::State& state)
{
    HouseGame game;
    if (!(game.Start() && game.FramesUntil(eScene_Menu, 200) && game.EnterHouse())) {
        state.SkipWithError("the game did not reach the house");
        return;
    }
    FullHousehold::Make();
    theGameState* pGame = theGameState::Instance();
    pGame->Settings().currentSlot = 1;
    if (!pGame->Save(1)) {
        state.SkipWithError("the game could not be saved");
        return;
    }
    for (auto _ : state) {
        bool bLoaded = pGame->Load(1);
        benchmark::DoNotOptimize(bLoaded);
    }
    state.counters["members"] = CVillagerManager::FamilySize();
}
BENCHMARK(BM_LoadFullGame)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
