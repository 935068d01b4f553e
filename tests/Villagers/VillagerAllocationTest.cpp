// A full household's frame allocates nothing (the binary counts global
// allocations while a counter lives).
#include "VillagerFixture.h"
#include "Utils/SceneManager.h"
#include "Villagers/FloatingAnim.h"
#include "support/ScriptedRandom.h"
#include "support/AllocationCounter.h"
#include "core/vyoGameState.h"

namespace {
// Hands out values in turn without recording anything (a draw that must
// differ from an earlier one, such as a second liked thing, gets another
// value soon).
class CyclingRandom : public IRandomSource {
public:
    CyclingRandom() { SetRandomSource(this); }
    ~CyclingRandom() override { SetRandomSource(nullptr); }
    int Next(int n) override { return n > 0 ? (int)(m_uNext++ % (u32)n) : 0; }
    void Seed(u32) override {}

private:
    u32 m_uNext = 0;
};
} // namespace

TEST_F(VillagerTest, AFullHouseholdFrameAllocatesNothing)
{
    CyclingRandom rnd;
    for (i32 i = 0; i < VillagerManager_c_iNumMembers; ++i)
        CVillagerManager::AddVillager(-1, i % 2, 100 + 40 * i);
    CVillagerManager::SpawnWorkers(eBehavior_Celebrate);
    CVillagerManager::SpawnWorkers(eBehavior_DoMaidServices);
    CVillagerManager::SpawnWorkers(eBehavior_DoGardeningServices);
    CVillagerManager::GetVillager(3).m_bCarried = true;
    for (i32 i = 0; i < VillagerManager_c_iNumSlots; ++i)
        ASSERT_TRUE(CVillagerManager::IsPresent(i, true)) << i;
    AllocationCounter allocations;
    for (i32 iFrame = 0; iFrame < 300; ++iFrame) {
        CVillagerManager::UpdateAll();
        CFloatingAnim::Update();
        CSceneManager::Begin(vyoPoint(), 1.0f);
        CVillagerManager::QueueDraw();
    }
    EXPECT_EQ(allocations.Count(), 0);
}

TEST_F(VillagerTest, CatchingUpADayAwayAllocatesNothing)
{
    CyclingRandom rnd;
    for (i32 i = 0; i < VillagerManager_c_iNumMembers; ++i)
        CVillagerManager::AddVillager(-1, i % 2, 40 + 40 * i);
    m_time.AdvanceSeconds(4 * 86400);
    // The first catch-up also makes what lives for the whole run (texts,
    // the log); the second is counted.
    for (i32 iRun = 0; iRun < 2; ++iRun) {
        const u32 uDayAgo = vyoGameState::GetElapsedSeconds() - 86400;
        for (i32 i = 0; i < VillagerManager_c_iNumMembers; ++i)
            CVillagerManager::GetMember(i).m_sStats.m_uAgeClock = uDayAgo;
        const i32 iAgeBefore = CVillagerManager::GetMember(0).m_sIdentity.m_iAge;
        AllocationCounter allocations;
        CVillagerManager::AgeAll(true);
        CVillagerManager::LifeStep();
        if (iRun == 1) {
            EXPECT_EQ(allocations.Count(), 0);
        }
        EXPECT_EQ(CVillagerManager::GetMember(0).m_sIdentity.m_iAge, iAgeBefore + 144);
        EXPECT_EQ(CVillagerManager::GetMember(0).m_sStats.m_iLifeStep, iAgeBefore + 144);
    }
}
