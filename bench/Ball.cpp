// One step of the thrown ball in the real house on the generated bundle:
// in flight and rolling over the floor of the living room (re-thrown
// whenever it comes to rest), and at the bounce cap, wedged in a gap of
// one pixel between two walls so that every step bounces as often as it
// may.
#include "Game/theGameState.h"
#include "House/Camera.h"
#include "House/ContentMap.h"
#include "Scenes/Ball.h"
#include "core/vyoInputQueue.h"
#include "support/HouseGame.h"
#include <benchmark/benchmark.h>

namespace {

bool InTheHouse(HouseGame& game, benchmark::State& state)
{
    if (!(game.Start() && game.FramesUntil(eScene_Menu, 200) && game.EnterHouse())) {
        state.SkipWithError("the game did not reach the house");
        return false;
    }
    return true;
}

void Finger(vyoPoint pt)
{
    vyoInputQueue* pInput = vyoInputQueue::Instance();
    pInput->PushMove(pt.x, pt.y);
    vyoInputEvent ev;
    while (pInput->Pop(ev)) {
    }
}

// A throw from the open point nearest the house's centre, the finger
// having moved by d over the last ten frames.
vyoPoint ThrowFromTheMiddle(vyoPoint d)
{
    const vyoPoint w = ContentMap.FindOpenPosition(ContentMap_c_ptHouseCentre, -1, false);
    Camera.SetOrigin(vyoPoint(w.x - 400, w.y - 300));
    const vyoPoint pt(400, 300 - 60);
    Finger(vyoPoint(pt.x - d.x, pt.y - d.y));
    for (i32 i = 0; i < 2 * Ball_c_iNumSamples; ++i)
        CBall::Update();
    Finger(pt);
    CBall::Throw(pt);
    return w;
}

void BM_BallStep(benchmark::State& state)
{
    HouseGame game;
    if (!InTheHouse(game, state))
        return;
    ThrowFromTheMiddle(vyoPoint(96, 40));
    for (auto _ : state) {
        CBall::Update();
        const BallState& b = CBall::State();
        if (b.fVelX == 0 && b.fVelY == 0 && b.fFallSpeed == 0) {
            state.PauseTiming();
            ThrowFromTheMiddle(vyoPoint(96, 40));
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_BallStep)->Unit(benchmark::kNanosecond);

void BM_BallStepAtTheBounceCap(benchmark::State& state)
{
    HouseGame game;
    if (!InTheHouse(game, state))
        return;
    const vyoPoint w = ThrowFromTheMiddle(vyoPoint(800, 0));
    // Walls left and right of the ball's column of cells.
    ContentCell wall;
    wall.blocking = true;
    const i32 r0 = (w.y + 60) / 8;
    for (i32 r = r0 - 20; r <= r0 + 20; ++r) {
        ContentMap.SetCellInfo(r, w.x / 8 - 1, wall);
        ContentMap.SetCellInfo(r, w.x / 8 + 1, wall);
    }
    i32 iSteps = 0;
    for (auto _ : state) {
        CBall::Update();
        if (++iSteps % 64 == 0) {
            state.PauseTiming();
            ThrowFromTheMiddle(vyoPoint(800, 0));
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_BallStepAtTheBounceCap)->Unit(benchmark::kNanosecond);

} // namespace

BENCHMARK_MAIN();
