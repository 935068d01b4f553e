// A full household (30 members, five workers, the maid and the gardener) on
// the generated house: one frame's update with the effects, and putting the
// household into the world draw list and drawing the list.
#include "House/ContentMap.h"
#include "Utils/SceneManager.h"
#include "Villagers/Bubbles.h"
#include "Villagers/FloatingAnim.h"
#include "Villagers/Villager.h"
#include "Villagers/VillagerManager.h"
#include <benchmark/benchmark.h>
#include <cstdio>

namespace {

struct Household {
    Household()
    {
        if (!ContentMap.ReadCmapFile(KH_BUNDLE_DIR "/cmap.dat"))
            std::fprintf(stderr, "no generated house at %s: an empty map is used\n", KH_BUNDLE_DIR);
        CVillagerManager::Reset();
        for (i32 i = 0; i < VillagerManager_c_iNumMembers; ++i)
            CVillagerManager::AddVillager(-1, i % 2, 60 * i);
        CVillagerManager::SpawnWorkers(100);
        CVillagerManager::SpawnWorkers(401);
        CVillagerManager::SpawnWorkers(402);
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

} // namespace

BENCHMARK_MAIN();
