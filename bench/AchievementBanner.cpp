// The goals on their busiest paths: progress added to a goal short of its
// target, the banner's update with nothing queued, and the banner drawn
// into the renderer's batcher over the house (the generated bundle, no GL
// context: the game's and the batcher's own work).
#include "Achievements/Achievement.h"
#include "Game/GameClock.h"
#include "graphics/vyoRenderer.h"
#include "support/HouseGame.h"
#include <benchmark/benchmark.h>

namespace {

void BM_AddProgress(benchmark::State& state)
{
    CGameClock::Init(CGameClock::c_iNormalSpeed);
    CAchievement::Reset();
    // The biggest earning goal takes a long while to complete.
    for (auto _ : state) {
        CAchievement::AddProgress(eAchievement_Earned100000Coins, 0);
        benchmark::ClobberMemory();
    }
    CAchievement::Reset();
}
BENCHMARK(BM_AddProgress);

void BM_UpdateBannerIdle(benchmark::State& state)
{
    CAchievement::Reset();
    for (auto _ : state) {
        CAchievement::UpdateBanner();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_UpdateBannerIdle);

void BM_DrawBanner(benchmark::State& state)
{
    HouseGame game;
    if (!game.EnterHouseByDay()) {
        state.SkipWithError("the game did not reach the house");
        return;
    }
    CAchievement::SetComplete(eAchievement_Earned10000Coins);
    game.Update();
    if (!CAchievement::IsBannerShowing()) {
        state.SkipWithError("no banner");
        return;
    }
    for (auto _ : state) {
        vyoRenderer::BeginFrame(0, 800, 600);
        CAchievement::DrawBanner();
        vyoRenderer::EndFrame();
    }
    CAchievement::Reset();
}
BENCHMARK(BM_DrawBanner)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
