// Running and refilling plans allocates nothing: this binary counts every
// global allocation while a test asks it to.
#include "Game/theGameState.h"
#include "House/ContentMap.h"
#include "Utils/TextManager.h"
#include "Villagers/Villager.h"
#include "core/vyoSaveFile.h"
#include "support/AllocationCounter.h"
#include "support/FakeTime.h"
#include "support/TempFolders.h"
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

// A plan of every placement and ending: walks, timed poses, one-shot steps,
// a step put first.
void FillPlan(CVillager& v, i32 i)
{
    CVillagerPlans::PlanToWalkNear(v, 400 + 8 * i, 600, 64, 64, 300, 0, true);
    CVillagerPlans::PlanToPose(v, 1, 3);
    CVillagerPlans::PlanToReserveSpot(v, i % 52);
    CVillagerPlans::PlanToCheer(v, 0);
    CVillagerPlans::PlanToAddMood(v, 4);
    CVillagerPlans::PlanToReleaseSpots(v);
    CVillagerPlans::PlanToBend(v, 1, 1);
    CVillagerPlans::StartStep(v, v);
}

TEST(PlanAllocationTest, AHouseholdRunsItsPlansForMinutesWithoutAllocating)
{
    TempFolders folders;
    FakeTime time;
    FixedRandom random;
    theGameState::Destroy();
    theGameState::Instance();
    ContentMap.Clear();
    vyoSaveFile::Header().iTimeOrigin = time.UnixTime();
    constexpr i32 c_iVillagers = 37;
    std::vector<std::unique_ptr<CVillager>> household;
    for (i32 i = 0; i < c_iVillagers; ++i) {
        household.push_back(std::make_unique<CVillager>());
        household.back()->m_iId = i;
        household.back()->m_bInUse = true;
    }

    // The game loads its texts before any villager runs.
    CTextManager::Instance();
    AllocationCounter counter;
    for (i32 iFrame = 0; iFrame < 30 * 120; ++iFrame) {
        if (iFrame % 30 == 0)
            time.AdvanceSeconds(1);
        for (i32 i = 0; i < c_iVillagers; ++i) {
            CVillager& v = *household[i];
            if (v.m_aActions[0].kind == eAction_None)
                FillPlan(v, i);
            else if (CVillagerPlans::StepTimedOut(v))
                CVillagerPlans::NextStep(v, v, true);
            else
                CVillagerPlans::UpdateStep(v, v);
            if (iFrame % 600 == i)
                CVillagerPlans::Clear(v, v, true);
            if (iFrame % 300 == i) {
                // A blocked walk searches a path near its target.
                CVillagerPlans::PlanToWalkXY(v, 600, 600 + 8 * i, 300, 1);
                CVillagerPlans::ReplanPath(v, v);
            }
        }
    }
    EXPECT_EQ(counter.Count(), 0);
    household.clear();
    ContentMap.Clear();
    theGameState::Destroy();
}

} // namespace
