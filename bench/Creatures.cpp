// The creatures of a full house on the generated map: 30 pets living their
// plans, nine birds on the ground and the nine butterflies, one update of
// all of them.
#include "Game/GameClock.h"
#include "House/ContentMap.h"
#include "NPC/Bird.h"
#include "NPC/ButterflyFlock.h"
#include "NPC/Pet.h"
#include "NPC/PetManager.h"
#include "support/FakeTime.h"
#include <benchmark/benchmark.h>
#include <cstdio>

namespace {

struct House {
    House()
    {
        if (!ContentMap.ReadCmapFile(KH_BUNDLE_DIR "/cmap.dat"))
            std::fprintf(stderr, "no generated house at %s: an empty map is used\n", KH_BUNDLE_DIR);
        CPetManager::Reset();
        for (i32 i = 0; i < CPetManager::c_iMaxPets; ++i)
            CPetManager::AddPet(CPetManager::c_iFirstKind + i % 14, 0, 0);
        CBird::Spawn();
        for (i32 i = 0; i < Bird_c_iMaxBirds; ++i)
            CBird::Add(vyoPoint(150 + 20 * i, 1300), true);
        CButterflyFlock::Instance();
        // Let every pet get into a plan of its own.
        for (i32 i = 0; i < 3000; ++i)
            Update();
    }
    // One tick of the house: a second of game time passes every 30.
    void Update()
    {
        if (++iTick % 30 == 0)
            time.AdvanceSeconds(1);
        CPetManager::Update();
        CBird::Update();
        CButterflyFlock::Update();
    }

    FakeTime time;
    i32 iTick = 0;
};

void BM_CreaturesUpdate(benchmark::State& state)
{
    static House s_house;
    for (auto _ : state)
        s_house.Update();
    i32 iMoving = 0;
    for (i32 i = 0; i < CPetManager::c_iMaxPets; ++i)
        iMoving += CPetManager::GetPet(i).m_iVx != 0 || CPetManager::GetPet(i).m_iVy != 0;
    state.counters["pets"] = CPetManager::CountPets();
    state.counters["moving"] = iMoving;
}
BENCHMARK(BM_CreaturesUpdate);

} // namespace

BENCHMARK_MAIN();
