// The simulation tick of a full household at work allocates nothing, for
// minutes of game time: the villagers' frame, and the plan runner with its
// steps starting, ending and being planned again.
#include "VillagerFixture.h"
#include "Utils/TextManager.h"
#include "support/AllocationCounter.h"
#include "support/BusyHousehold.h"

TEST_F(VillagerTest, ABusyHouseholdTicksWithoutAllocating)
{
    FixedRandom random;
    // The game loads its texts before any villager runs.
    CTextManager::Instance();
    BusyHousehold::Create();
    AllocationCounter counter;
    for (i32 iFrame = 0; iFrame < 30 * 180; ++iFrame) {
        if (iFrame % 30 == 0)
            m_time.AdvanceSeconds(1);
        BusyHousehold::Tick();
        BusyHousehold::RunPlans();
    }
    EXPECT_EQ(counter.Count(), 0);
}
