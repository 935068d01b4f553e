// The lying items: one update with 30 messes, 2 collectables and a
// household of 30 (every claim held by a member who cleans); queuing and
// drawing 32 items into the world draw list and the batcher; a spawn at its
// worst (no open ground: 1000 failed points); and a mess pass after a long
// absence that fills every free slot.
#include "Collectables/CollectableItem.h"
#include "Collectables/CollectableItemState.h"
#include "Game/GameClock.h"
#include "Game/theGameState.h"
#include "House/ContentMap.h"
#include "Utils/SceneManager.h"
#include "Villagers/Villager.h"
#include "Villagers/VillagerManager.h"
#include "core/vyoGameState.h"
#include "graphics/vyoRenderer.h"
#include "support/AllocationCounter.h"
#include "support/HouseGame.h"
#include <benchmark/benchmark.h>

namespace {

// Writes the slots directly, without spawning: messes from slot 0 up, then the two collectables in
// slots 30 and 31. Mess i is claimed by member i, which fits the household that InTheHouse sets
// up.
void FillFloor()
{
    CollectableItemState& s = CollectableItemData::Get();
    const u32 uNow = vyoGameState::GetElapsedSeconds();
    for (i32 i = 0; i < CollectableItem_c_iMaxMesses; ++i) {
        // The kinds run from 115 to 133 and start over. Slot 15 would get 130 and takes 131
        // instead, the same as slot 16; slot 19 is back at 115.
        const i32 iKind = 115 + i % 19; // every mess kind but 130, which never lies
        s.slots[i] = {true, iKind == 130 ? 131 : iKind, 0, vyoPoint(200 + 50 * i, 900), i, 0};
    }
    // Both collectables carry a time 100000 seconds ahead, and -1 for no claimant.
    s.slots[30] = {true, 90, uNow + 100000, vyoPoint(1600, 300), -1, 0};
    s.slots[31] = {true, 105, uNow + 100000, vyoPoint(1700, 300), -1, 0};
    s.uMessTimer = 0xFFFFFFFFu; // no pass
}

bool InTheHouse(HouseGame& game, benchmark::State& state)
{
    if (!(game.Start() && game.FramesUntil(eScene_Menu, 200) && game.EnterHouse())) {
        state.SkipWithError("the game did not reach the house");
        return false;
    }
    // FillFloor's claims name members 0 to 29, so each of them must be in use and busy with a
    // cleaning behaviour.
    for (i32 i = 0; i < 30; ++i) {
        CVillager& v = CVillagerManager::GetVillager(i);
        v.m_bInUse = true;
        v.m_eBehavior = eBehavior_PickUpSock;
    }
    return true;
}

void BM_CollectablesUpdate(benchmark::State& state)
{
    HouseGame game;
    if (!InTheHouse(game, state))
        return;
    FillFloor();
    // Made after the setup, just ahead of the loop. The counter reports the total of the whole
    // run, not a figure per update; the fixed 10000 iterations keep totals comparable.
    AllocationCounter counter;
    for (auto _ : state) {
        // Replaces the value FillFloor left, so that every update meets a timer set to the present
        // game time.
        CollectableItemData::Get().uMessTimer = CGameClock::Now();
        CCollectableItem::Update();
    }
    state.counters["allocations"] = (double)counter.Count();
}
BENCHMARK(BM_CollectablesUpdate)->Iterations(10000)->Unit(benchmark::kMicrosecond);

void BM_CollectablesDraw32(benchmark::State& state)
{
    HouseGame game;
    if (!InTheHouse(game, state))
        return;
    FillFloor();
    // Takes back the claims FillFloor made, so all 32 items are drawn unclaimed.
    for (CollectableSlot& slot : CollectableItemData::Get().slots)
        slot.iClaimant = -1;
    theGameState* pState = theGameState::Instance();
    for (auto _ : state) {
        vyoRenderer::BeginFrame(0, pState->GetScreenWidth(), pState->GetScreenHeight());
        CSceneManager::Begin(vyoPoint(), 1.0f);
        // Only fills the list opened by Begin; DrawAll then hands it to the batcher, which has to
        // happen before EndFrame.
        CCollectableItem::QueueDraw();
        CSceneManager::DrawAll();
        vyoRenderer::EndFrame();
    }
}
BENCHMARK(BM_CollectablesDraw32)->Unit(benchmark::kMicrosecond);

void BM_CollectablesSpawnWorst(benchmark::State& state)
{
    HouseGame game;
    if (!InTheHouse(game, state))
        return;
    // An emptied map offers no open ground, so the search runs through all its attempts.
    ContentMap.Clear();
    for (auto _ : state) {
        // Slot 30 is freed before each spawn, so that a full floor cannot end it ahead of the
        // search.
        CollectableItemData::Get().slots[30] = CollectableSlot();
        CCollectableItem::SpawnItem(-1, vyoPoint(), false);
    }
}
BENCHMARK(BM_CollectablesSpawnWorst)->Unit(benchmark::kMicrosecond);

void BM_CollectablesLongAbsence(benchmark::State& state)
{
    HouseGame game;
    if (!InTheHouse(game, state))
        return;
    for (auto _ : state) {
        state.PauseTiming();
        for (CollectableSlot& slot : CollectableItemData::Get().slots)
            slot = CollectableSlot();
        CollectableItemData::Get().uMessTimer = 0;
        // 30 * 300 * 60 is 540000 seconds, or 150 hours, added anew in each iteration. With the
        // timer at 0 and every slot emptied, the update has the whole absence to make up; only
        // that update is timed.
        game.Time().AdvanceSeconds(30 * 300 * 60);
        state.ResumeTiming();
        CCollectableItem::Update();
    }
}
BENCHMARK(BM_CollectablesLongAbsence)->Unit(benchmark::kMicrosecond);

} // namespace
BENCHMARK_MAIN();
