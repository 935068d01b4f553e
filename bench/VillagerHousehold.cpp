// A full household (30 members, five workers, the maid and the gardener) on
// the generated house: one frame's update with the effects, and putting the
// household into the world draw list and drawing the list; then the same
// household in the running game with its images loaded, drawn through the
// renderer's batcher without GL and on a hidden window's GLES context.
#include "Game/HouseLink.h"
#include "Game/theGameState.h"
#include "House/ContentMap.h"
#include "Platform/PlatformWindow.h"
#include "graphics/vyoRenderer.h"
#include "graphics/vyoSpriteBatcher.h"
#include "support/FullHousehold.h"
#include "support/HouseGame.h"
#include "Utils/SceneManager.h"
#include "Villagers/Bubbles.h"
#include "Villagers/FloatingAnim.h"
#include "Villagers/Villager.h"
#include "Villagers/VillagerManager.h"
#include <GLES/gl.h>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>

namespace {

struct Household {
    Household()
    {
        if (!ContentMap.ReadCmapFile(KH_BUNDLE_DIR "/cmap.dat"))
            std::fprintf(stderr, "no generated house at %s: an empty map is used\n", KH_BUNDLE_DIR);
        CVillagerManager::Reset();
        for (i32 i = 0; i < VillagerManager_c_iNumMembers; ++i)
            CVillagerManager::AddVillager(-1, i % 2, 60 * i);
        CVillagerManager::SpawnWorkers(eBehavior_Celebrate);
        CVillagerManager::SpawnWorkers(eBehavior_DoMaidServices);
        CVillagerManager::SpawnWorkers(eBehavior_DoGardeningServices);
        CVillagerManager::GetVillager(4).m_bCarried = true;
    }
};

void Prepare()
{
    static Household s_household;
    (void)s_household;
}

void BM_HouseholdFrame(benchmark::State& state)
{
    Prepare();
    for (auto _ : state) {
        CVillagerManager::UpdateAll();
        CFloatingAnim::Update();
        CBubbles::Update();
    }
    i32 n = 0;
    for (i32 i = 0; i < VillagerManager_c_iNumSlots; ++i)
        n += CVillagerManager::IsPresent(i, true);
    state.counters["villagers"] = n;
}
BENCHMARK(BM_HouseholdFrame);

void BM_HouseholdDrawList(benchmark::State& state)
{
    Prepare();
    for (auto _ : state) {
        // A view scale other than 1 queues everyone, in view or not.
        CSceneManager::Begin(vyoPoint(-1000, -1200), 0.5f);
        CVillagerManager::QueueDraw();
        CFloatingAnim::QueueDraw();
        CSceneManager::DrawAll();
    }
    state.counters["elements"] = CSceneManager::GetElementCount();
}
BENCHMARK(BM_HouseholdDrawList);

// The household in view, queued and drawn as the house scene draws its
// world: with gl 0 the game's and the batcher's own work (GL's calls do
// nothing), with gl 1 flushed to GL and waited for with glFinish; with
// household 0 an empty frame, the part of the time that is not the
// household's.
// The draw records (one draw call each) of the last frame drawn.
i32 g_iRecords = 0;

void DrawHousehold(vyoPoint origin, bool bGL, bool bHousehold)
{
    theGameState* pState = theGameState::Instance();
    vyoRenderer::BeginFrame(0, pState->GetScreenWidth(), pState->GetScreenHeight());
    CSceneManager::Begin(vyoPoint(-origin.x, -origin.y), 1.0f);
    if (bHousehold) {
        CVillagerManager::QueueDraw();
        CFloatingAnim::QueueDraw();
    }
    CSceneManager::DrawAll();
    g_iRecords = vyoRenderer::GetBatcher() ? vyoRenderer::GetBatcher()->GetRecordCount() : 0;
    vyoRenderer::EndFrame();
    if (bGL)
        glFinish();
}

void BM_HouseholdDrawnThroughTheBatcher(benchmark::State& state)
{
    const bool bGL = state.range(0) != 0;
    const bool bHousehold = state.range(1) != 0;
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
        if (game.Start() && game.FramesUntil(eScene_Menu, 200) && game.EnterHouse()) {
            FullHousehold::Make();
            const vyoPoint origin = HouseLink::CameraOrigin();
            FullHousehold::GatherInView(origin);
            // The first frame loads the villagers' pages.
            DrawHousehold(origin, bGL, true);
            for (auto _ : state)
                DrawHousehold(origin, bGL, bHousehold);
            i32 n = 0;
            for (i32 i = 0; i < CSceneManager::GetElementCount(); ++i)
                n += CSceneManager::GetElement(i).ownerType == eSceneElement_Villager;
            state.counters["villagers"] = n;
            state.counters["records"] = g_iRecords;
        } else {
            state.SkipWithError("the game did not reach the house");
        }
    }
    window.Destroy();
}
BENCHMARK(BM_HouseholdDrawnThroughTheBatcher)
    ->ArgNames({"gl", "household"})
    ->Args({0, 0})
    ->Args({0, 1})
    ->Args({1, 0})
    ->Args({1, 1})
    ->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
