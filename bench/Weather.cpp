// The weather in the house on the generated bundle, by day: one update of
// the weather and the building of its draw into the renderer's batcher
// without a GL context, with 256 settled flakes queued into the world draw
// list and drawn, for each kind at full amount (the storm's 512 drops and
// lightning, 4 x 64 fog patches, 4 x 32 falling flakes, 64 sunbeams); and,
// as a bound, every effect at once. The settled flakes fade as they are
// drawn; they are topped up outside the timed part, so every measured frame
// has all 256.
#include "Game/GameClock.h"
#include "Game/theGameState.h"
#include "House/Daylight.h"
#include "House/Snow.h"
#include "House/Weather.h"
#include "House/WeatherEffects.h"
#include "Utils/SceneManager.h"
#include "graphics/vyoRenderer.h"
#include "support/HouseGame.h"
#include <benchmark/benchmark.h>
#include <chrono>

namespace {

void TopUpSettledFlakes()
{
    for (i32 i = 0; i < 200000 && CSnow::GetSettledCount() < Snow_c_iNumSettled; ++i)
        CSnow::Update(1.0f);
}

void OneFrame(f32 fAmount)
{
    CWeather::Update();
    CRain::Update(fAmount);
    CLightning::Update(fAmount);
    CFog::Update(CGameClock::Now());
    CSunbeams::Update(CGameClock::Now());
    CSnow::Update(fAmount);
    theGameState* pState = theGameState::Instance();
    vyoRenderer::BeginFrame(0, pState->GetScreenWidth(), pState->GetScreenHeight());
    CSceneManager::Begin(vyoPoint(), 1.0f);
    CSnow::QueueSettledFlakes();
    CSceneManager::DrawAll();
    CWeather::Draw();
    CRain::Draw(fAmount);
    CLightning::Draw();
    CFog::Draw(fAmount);
    CSunbeams::Draw(fAmount);
    CSnow::Draw(fAmount);
    vyoRenderer::EndFrame();
}

void KindFrame()
{
    CWeather::Update();
    theGameState* pState = theGameState::Instance();
    vyoRenderer::BeginFrame(0, pState->GetScreenWidth(), pState->GetScreenHeight());
    CSceneManager::Begin(vyoPoint(), 1.0f);
    CSnow::QueueSettledFlakes();
    CSceneManager::DrawAll();
    CWeather::Draw();
    vyoRenderer::EndFrame();
}

bool InTheHouseByDay(HouseGame& game, benchmark::State& state)
{
    if (!(game.Start() && game.FramesUntil(eScene_Menu, 200) && game.EnterHouse())) {
        state.SkipWithError("the game did not reach the house");
        return false;
    }
    CDaylight::SetHourOffset(12.0f - CDaylight::GetHour()); // by day: beams and veil drawn
    return true;
}

template <void (*Frame)()>
void TimedFrames(benchmark::State& state)
{
    i32 iSettled = 0;
    for (auto _ : state) {
        TopUpSettledFlakes();
        iSettled = CSnow::GetSettledCount();
        const auto t0 = std::chrono::steady_clock::now();
        Frame();
        const auto t1 = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
    }
    state.counters["settled"] = iSettled;
    CDaylight::SetHourOffset(0.0f);
}

void BM_WeatherFrame(benchmark::State& state)
{
    HouseGame game;
    if (!InTheHouseByDay(game, state))
        return;
    CSnow::Start();
    CWeather::SetKind((i32)state.range(0));
    game.Time().AdvanceSeconds(40); // past the ease-in
    CWeather::Update();
    TimedFrames<KindFrame>(state);
}
BENCHMARK(BM_WeatherFrame)->DenseRange(eWeather_Sunbeams, eWeather_Snow)->UseManualTime()->Unit(benchmark::kMicrosecond);

// Out of line, so that an instruction count can take the frame alone
// (valgrind --tool=callgrind --toggle-collect='*AllEffectsFrame*').
[[gnu::noinline]] void AllEffectsFrame() { OneFrame(1.0f); }

void BM_WeatherFrameEveryEffect(benchmark::State& state)
{
    HouseGame game;
    if (!InTheHouseByDay(game, state))
        return;
    CSunbeams::Start();
    CFog::Start();
    CSnow::Start();
    CWeather::SetKind(eWeather_Rain); // the rain's drops, its veil and its splashes
    game.Time().AdvanceSeconds(40);
    CWeather::Update();
    TimedFrames<AllEffectsFrame>(state);
}
BENCHMARK(BM_WeatherFrameEveryEffect)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
