// The effect pool at its fullest: 512 live effects stepping (one update in
// seven steps them all) and queued into the world draw list.
#include "Utils/SceneManager.h"
#include "Villagers/FloatingAnim.h"
#include <benchmark/benchmark.h>

namespace {

void FillPool()
{
    CFloatingAnim::Reset();
    for (i32 i = 0; i < FloatingAnim_c_iNumSlots; ++i) {
        const i32 iMotion = i % 2 ? eEffectMotion_Rise : eEffectMotion_Arc;
        CFloatingAnim::Spawn(eEffect_Petals, vyoPoint(i * 3, 1000 - i), 1, true, iMotion, 7, i % 3 == 0);
    }
}

// Seven updates: six that only count and the one that steps every effect.
void BM_UpdateFullPool(benchmark::State& state)
{
    FillPool();
    for (auto _ : state)
        for (i32 i = 0; i < FloatingAnim_c_iUpdatesPerStep; ++i)
            CFloatingAnim::Update();
    state.SetItemsProcessed(state.iterations() * FloatingAnim_c_iNumSlots);
    CFloatingAnim::Reset();
}
BENCHMARK(BM_UpdateFullPool);

void BM_QueueFullPool(benchmark::State& state)
{
    FillPool();
    for (auto _ : state) {
        CSceneManager::Begin(vyoPoint(), 1.0f);
        CFloatingAnim::QueueDraw();
        benchmark::DoNotOptimize(CSceneManager::GetElementCount());
    }
    CFloatingAnim::Reset();
}
BENCHMARK(BM_QueueFullPool);

} // namespace

BENCHMARK_MAIN();
