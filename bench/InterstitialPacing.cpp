// The house scene's per-frame interstitial check: with no moment pending
// (most frames) and with a moment kept back by a tip on the screen, which
// walks every condition up to the last ones each frame. Every allocation
// in the timed loop is counted; there must be none.
#include "Game/theGameState.h"
#include "Platform/AdState.h"
#include "Utils/AnalyticsManager.h"
#include "support/TempFolders.h"
#include "support/TipsOnScreen.h"
#include <benchmark/benchmark.h>
#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<bool> g_bCounting{false};
std::atomic<long> g_iAllocations{0};

void* Counted(std::size_t n)
{
    if (g_bCounting.load(std::memory_order_relaxed))
        g_iAllocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(n ? n : 1);
}
} // namespace

void* operator new(std::size_t n)
{
    if (void* p = Counted(n))
        return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t n) { return operator new(n); }
// The replaced operator new allocates with malloc, so every delete frees;
// the compiler cannot see that pairing through the library's inlined
// allocators.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace {

void RunPacing(benchmark::State& state, bool bMomentKept)
{
    TempFolders folders;
    theGameState::Instance()->Settings().playTimeTotal = 5000;
    GetAdState().bInterstitialLoaded = true;
    TipsForTests::OnlyShown(CAnalyticsManager::c_iLastTutorialTip);
    TipOnScreen tip;
    if (!tip.Set(bMomentKept))
        state.SkipWithError("no tip dialog could be shown");
    CAnalyticsManager::SetPacing(AnalyticsPacing());
    CAnalyticsManager::UpdateInterstitials();
    if (bMomentKept)
        CAnalyticsManager::SetMessageTag("furniturePlaced");
    g_iAllocations = 0;
    g_bCounting = true;
    for (auto _ : state)
        CAnalyticsManager::UpdateInterstitials();
    g_bCounting = false;
    state.counters["allocations"] = (double)g_iAllocations.load();
    if (g_iAllocations.load() != 0)
        state.SkipWithError("the pacing check allocated");
    if (bMomentKept && !CAnalyticsManager::IsMomentPending())
        state.SkipWithError("the moment was not kept: the check did not walk its conditions");
    tip.Set(false);
    CAnalyticsManager::Reset();
    TipsForTests::OnlyShown(-1);
    ResetAdState();
    theGameState::Destroy();
}

void BM_PacingNoMoment(benchmark::State& state) { RunPacing(state, false); }
void BM_PacingMomentKept(benchmark::State& state) { RunPacing(state, true); }
BENCHMARK(BM_PacingNoMoment);
BENCHMARK(BM_PacingMomentKept);

} // namespace

BENCHMARK_MAIN();
