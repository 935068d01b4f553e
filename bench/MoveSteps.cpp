// One tick of the moving plan steps for a household of 37 on the generated
// house: everyone walks to random open points of the house (each new walk
// searches its path on its first change of cell), jumps and dances there,
// and sets off again; the effects they leave are spawned as in the game.
#include "Game/theGameState.h"
#include "House/ContentMap.h"
#include "Utils/TextManager.h"
#include "Villagers/FloatingAnim.h"
#include "Villagers/Villager.h"
#include "Villagers/VillagerManager.h"
#include "core/vyoSaveFile.h"
#include "support/FakeTime.h"
#include "support/TempFolders.h"
#include <benchmark/benchmark.h>
#include <cstdio>

namespace {

vyoPoint RandomOpenPoint()
{
    return ContentMap.RandomOpenPointInRect(ContentMap_c_ptHouseCentre, 1400, 1400, false, false, 0);
}

void Fill(CVillager& v)
{
    CVillagerPlans::PlanToWalk(v, RandomOpenPoint(), 240, 0);
    CVillagerPlans::PlanToJump(v, -1);
    CVillagerPlans::PlanToDance(v, 1);
    CVillagerPlans::StartStep(v, v);
}

struct Walkers {
    TempFolders folders;
    FakeTime time;
    Walkers()
    {
        if (!ContentMap.ReadCmapFile(KH_BUNDLE_DIR "/cmap.dat"))
            std::fprintf(stderr, "no generated house at %s: an empty map is used\n", KH_BUNDLE_DIR);
        theGameState::Instance();
        CTextManager::Instance();
        vyoSaveFile::Header().iTimeOrigin = time.UnixTime();
        for (i32 i = 0; i < VillagerManager_c_iNumSlots; ++i) {
            CVillager& v = CVillagerManager::GetVillager(i);
            v.m_iId = i;
            v.m_bInUse = true;
            v.m_sIdentity.m_iAge = 300 + 20 * i;
            v.m_sStats.m_iJumpHeight = 20;
            v.SetFeetPos(RandomOpenPoint());
            Fill(v);
        }
    }
};

void BM_MovingHouseholdTick(benchmark::State& state)
{
    static Walkers s_walkers;
    i32 iTick = 0;
    for (auto _ : state) {
        if (++iTick % 30 == 0)
            s_walkers.time.AdvanceSeconds(1);
        for (i32 i = 0; i < VillagerManager_c_iNumSlots; ++i) {
            CVillager& v = CVillagerManager::GetVillager(i);
            if (v.m_aActions[0].kind == eAction_None)
                Fill(v);
            else if (CVillagerPlans::StepTimedOut(v))
                CVillagerPlans::NextStep(v, v, true);
            else
                CVillagerPlans::UpdateStep(v, v);
            v.m_sAnim.Advance(v.m_eAnimFrame, v.m_iHeadFrame, v.m_iHeadPose);
        }
        if (iTick % 300 == 0)
            CFloatingAnim::Reset();
    }
    i32 iWalking = 0;
    for (i32 i = 0; i < VillagerManager_c_iNumSlots; ++i) {
        const i32 iKind = CVillagerManager::GetVillager(i).m_aActions[0].kind;
        iWalking += iKind == eAction_FollowPath || iKind == eAction_MoveTo;
    }
    state.counters["walking"] = iWalking;
}
BENCHMARK(BM_MovingHouseholdTick);

} // namespace

BENCHMARK_MAIN();
