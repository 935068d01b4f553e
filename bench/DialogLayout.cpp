// The tip dialog and a picture message with a 2,000-character body, over
// the house of the running game on the generated bundle's fonts and art:
// laying each out (made and deleted) and drawing one frame of it into the
// renderer's batcher, without a GL context (GL's calls do nothing, so this
// is the dialog's and the batcher's own work).
#include "Dialogs/MessageBoxDlg.h"
#include "Dialogs/TipDialog.h"
#include "Game/theGameState.h"
#include "Utils/ImageIds.h"
#include "Utils/StringIds.h"
#include "graphics/vyoRenderer.h"
#include "support/HouseGame.h"
#include <benchmark/benchmark.h>
#include <string>

namespace {

bool EnterTheHouse(HouseGame& game, benchmark::State& state)
{
    if (game.EnterHouseByDay())
        return true;
    state.SkipWithError("the game did not reach the house");
    return false;
}

std::string Body2000()
{
    const std::string sentence = "The family gathers in the kitchen, and Ada bakes a thousand cookies for the fair. ";
    std::string text;
    while (text.size() < 2000)
        text += sentence;
    text.resize(2000);
    return text;
}

theTipDialog* MakeTip() { return new theTipDialog(eTTipInfo2, 2, 400, 480, false); }

theMessageBoxDlg* MakePicture(const std::string& body)
{
    return new theMessageBoxDlg("Announcing the marriage of Ada and Bo!", eImage_Wedding, body.c_str(), 0, true);
}

template <typename Make>
void Layout(benchmark::State& state, Make make)
{
    HouseGame game;
    if (!EnterTheHouse(game, state))
        return;
    for (auto _ : state) {
        auto* pDialog = make();
        benchmark::DoNotOptimize(pDialog);
        delete pDialog;
    }
}

template <typename Make>
void Frame(benchmark::State& state, Make make)
{
    HouseGame game;
    if (!EnterTheHouse(game, state))
        return;
    auto* pDialog = make();
    // Faded in: a fading panel draws no contents.
    for (i32 i = 0; i < 20 && pDialog->IsFadingIn(); ++i)
        pDialog->Update();
    if (pDialog->IsFadingIn())
        state.SkipWithError("the dialog did not fade in");
    const i32 w = theGameState::Instance()->GetScreenWidth();
    const i32 h = theGameState::Instance()->GetScreenHeight();
    for (auto _ : state) {
        vyoRenderer::BeginFrame(0, w, h);
        pDialog->Draw();
        vyoRenderer::EndFrame();
    }
    delete pDialog;
}

void BM_TipLayout(benchmark::State& state) { Layout(state, MakeTip); }
BENCHMARK(BM_TipLayout)->Unit(benchmark::kMicrosecond);

void BM_TipFrame(benchmark::State& state) { Frame(state, MakeTip); }
BENCHMARK(BM_TipFrame)->Unit(benchmark::kMicrosecond);

void BM_PictureMessageLayout(benchmark::State& state)
{
    const std::string body = Body2000();
    Layout(state, [&] { return MakePicture(body); });
}
BENCHMARK(BM_PictureMessageLayout)->Unit(benchmark::kMicrosecond);

void BM_PictureMessageFrame(benchmark::State& state)
{
    const std::string body = Body2000();
    Frame(state, [&] { return MakePicture(body); });
}
BENCHMARK(BM_PictureMessageFrame)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
