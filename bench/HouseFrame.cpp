// The running game in the house, with the generated bundle's content: one
// update alone, and one whole frame (update, then the draw into the
// renderer's batcher and its flush), without a GL context (GL's calls do
// nothing, so this is the game's and the batcher's own work) and with one
// on a hidden window of the offscreen driver (the frame waited for with
// glFinish); and a whole frame of a full house: the full household in view,
// 200 placed pieces and 50 effects, without GL.
#include "Game/theGameState.h"
#include "House/Camera.h"
#include "Villagers/FloatingAnim.h"
#include "Villagers/VillagerManager.h"
#include "support/FullHousehold.h"
#include "support/FurnishedRooms.h"
#include "Platform/PlatformWindow.h"
#include "support/HouseGame.h"
#include <GLES/gl.h>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <memory>

namespace {

// The house as a player sees it right after the title menu.
bool EnterTheHouse(HouseGame& game, benchmark::State& state)
{
    const bool ok = game.Start() && game.FramesUntil(eScene_Menu, 200) && game.EnterHouse();
    if (!ok)
        state.SkipWithError("the game did not reach the house");
    return ok;
}

void BM_GameUpdateInTheHouse(benchmark::State& state)
{
    HouseGame game;
    if (!EnterTheHouse(game, state))
        return;
    for (auto _ : state)
        game.Update();
}
BENCHMARK(BM_GameUpdateInTheHouse);

void BM_GameFrameInTheHouse(benchmark::State& state)
{
    const bool bGL = state.range(0) != 0;
    CPlatformWindow window;
    if (bGL) {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        if (!window.Create("bench", 800, 600, true)) {
            state.SkipWithError("no GLES 1.1 context");
            return;
        }
    }
    {
        HouseGame game;
        if (EnterTheHouse(game, state))
            for (auto _ : state) {
                game.Frame();
                if (bGL)
                    glFinish();
            }
    }
    window.Destroy();
}
BENCHMARK(BM_GameFrameInTheHouse)->ArgName("gl")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// 200 pieces in rows over the house, the full household gathered in the
// view and 50 effects around them.
void FillTheHouse()
{
    FurnishedRooms::PlaceKinds(200);
    FullHousehold::Make();
    const vyoPoint origin = Camera.GetOrigin();
    FullHousehold::GatherInView(origin);
    for (i32 i = 0; i < 50; ++i)
        CFloatingAnim::Spawn(i % 20, vyoPoint(origin.x + 80 + (i % 10) * 64, origin.y + 60 + (i / 10) * 90), 1, true,
                             eEffectMotion_None, 7, true);
}

void BM_FullHouseFrame(benchmark::State& state)
{
    HouseGame game;
    if (!EnterTheHouse(game, state))
        return;
    FillTheHouse();
    for (auto _ : state)
        game.Frame();
    state.counters["villagers"] = CVillagerManager::FamilySize();
    state.counters["free effect slots"] = CFloatingAnim::CountOfKind(-1);
}
BENCHMARK(BM_FullHouseFrame)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
