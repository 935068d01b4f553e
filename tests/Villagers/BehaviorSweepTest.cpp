// Every landed behaviour script in every fixture house, for every kind of
// villager and ten seeds: it must leave a plan the game can run (see
// ScriptChecks) and allocate nothing. A script still on the walking
// stand-in is not swept; the shared routines are swept with the scripts.
#include "Villagers/Behaviors.h"
#include "Inventory/FurnitureManager.h"
#include "Utils/StringIds.h"
#include "Villagers/Behaviours/ScriptSteps.h"
#include "Villagers/Behaviours/SharedRoutines.h"
#include "Villagers/Behaviours/Standin.h"
#include "support/AllocationCounter.h"
#include "support/ScriptHouse.h"
#include <gtest/gtest.h>

namespace {

constexpr int c_iSeeds = 10;

// A seeded source that records nothing, so that counting allocations
// counts only the script's.
class SeededRandom : public IRandomSource {
public:
    SeededRandom() { SetRandomSource(this); }
    ~SeededRandom() override { SetRandomSource(nullptr); }
    int Next(int n) override
    {
        m_uState = m_uState * 6364136223846793005ull + 1442695040888963407ull;
        return n > 0 ? (int)((m_uState >> 33) % (u64)n) : 0;
    }
    void Seed(u32 uSeed) override { m_uState = uSeed * 2654435761ull + 1; }

private:
    u64 m_uState = 1;
};

// Whether id's script is its own: it does not hand the villager to the
// stand-in.
bool IsLanded(ScriptHouse& house, i32 iId)
{
    if (CBehaviors::GetSlot(iId).IsEmpty())
        return false;
    SeededRandom random;
    house.UseHouse(0);
    CVillager& v = house.Villager(eScriptVillager_Man);
    CBehaviors::ClearReservations();
    const int iBefore = BehaviorStandin::PlansMade();
    BehaviorArgumentBlock block;
    CBehaviors::Start(v, iId, block.aInts);
    return BehaviorStandin::PlansMade() == iBefore;
}

// One script (or routine) in every house, for every kind of villager and
// each seed, its plan checked; the allocations it made.
template <typename Run>
int SweepOne(ScriptHouse& house, SeededRandom& random, u32 uSeedBase, const char* szWhat, i32 iWhat, Run run)
{
    int iAllocations = 0;
    for (int iHouse = 0; iHouse < ScriptHouse::c_iNumHouses; ++iHouse) {
        house.UseHouse(iHouse);
        for (int k = 0; k < eScriptVillager_NumberOf; ++k)
            for (int iSeed = 0; iSeed < c_iSeeds; ++iSeed) {
                CVillager& v = house.Villager((eScriptVillager)k);
                CBehaviors::ClearReservations();
                random.Seed(uSeedBase + (u32)iSeed * 7919u);
                {
                    AllocationCounter counter;
                    run(v);
                    iAllocations += counter.Count();
                }
                EXPECT_EQ(ScriptChecks::Problems(v), "")
                    << szWhat << " " << iWhat << " in house " << ScriptHouse::HouseName(iHouse) << ", "
                    << ScriptHouse::VillagerName((eScriptVillager)k) << ", seed " << iSeed;
            }
    }
    return iAllocations;
}

TEST(BehaviorSweepTest, EveryLandedScriptLeavesARunnablePlanAndAllocatesNothing)
{
    ScriptHouse house;
    SeededRandom random;
    int iLanded = 0, iAllocations = 0;
    for (i32 iId = 0; iId < eBehavior_NumberOf; ++iId) {
        if (!IsLanded(house, iId))
            continue;
        ++iLanded;
        BehaviorArgumentBlock block;
        iAllocations += SweepOne(house, random, (u32)iId, "behaviour", iId,
                                 [&](CVillager& v) { CBehaviors::Start(v, iId, block.aInts); });
    }
    EXPECT_EQ(iAllocations, 0);
    RecordProperty("landed", iLanded);
}

// The shared routines, each as the scripts call it.
struct Routine {
    const char* szName;
    void (*run)(CVillager&);
};
const Routine c_aRoutines[] = {
    {"SitAtComputer browsing", [](CVillager& v) { BehaviorRoutines::SitAtComputer(v, eString_BrowsingWeb); }},
    {"SitAtComputer reading", [](CVillager& v) { BehaviorRoutines::SitAtComputer(v, eString_ReadingEmail); }},
    {"SitAtComputer sending", [](CVillager& v) { BehaviorRoutines::SitAtComputer(v, eString_SendingEmailToPlayer); }},
    {"StudyAtHotSpot18", BehaviorRoutines::StudyAtHotSpot18},
    {"StudyAtHotSpot96", BehaviorRoutines::StudyAtHotSpot96},
    {"StudyAtFixedPoint", BehaviorRoutines::StudyAtFixedPoint},
    {"PlayCookVariant1", BehaviorRoutines::PlayCookVariant1},
    {"PlayCookVariant2", BehaviorRoutines::PlayCookVariant2},
    {"PlayCookVariant3", BehaviorRoutines::PlayCookVariant3},
    {"PlayWorkshopVariant1", BehaviorRoutines::PlayWorkshopVariant1},
    {"PlayWorkshopVariant2", BehaviorRoutines::PlayWorkshopVariant2},
    {"PlayWorkshopVariant3", BehaviorRoutines::PlayWorkshopVariant3},
    {"PlanDustingRoute", [](CVillager& v) {
         BehaviorRoutines::PlanDustingRoute(v);
         Steps::Finish(v);
     }},
};

TEST(BehaviorSweepTest, EverySharedRoutineLeavesARunnablePlanAndAllocatesNothing)
{
    ScriptHouse house;
    SeededRandom random;
    int iAllocations = 0;
    for (const Routine& routine : c_aRoutines)
        iAllocations += SweepOne(house, random, 0, routine.szName, 0, routine.run);
    EXPECT_EQ(iAllocations, 0);
}

} // namespace

namespace {

// The furnished house has every kind of furniture placed, with the use
// spots of the pieces people use (hot spots 19 and 20 of the generated
// footprints); the other houses have none.
TEST(BehaviorSweepTest, OnlyTheFurnishedHouseHasPiecesToUse)
{
    ScriptHouse house;
    SeededRandom random;
    house.UseHouse(ScriptHouse::c_iNumHouses - 1);
    EXPECT_STREQ(ScriptHouse::HouseName(ScriptHouse::c_iNumHouses - 1), "furnished");
    for (i32 iHotSpot : {19, 20}) {
        FurnitureSpot spot{};
        EXPECT_TRUE(CFurnitureManager::FindHotSpot(iHotSpot, vyoPoint(1000, 1000), spot, true, 0)) << iHotSpot;
    }
    house.UseHouse(0);
    FurnitureSpot spot{};
    EXPECT_FALSE(CFurnitureManager::FindHotSpot(19, vyoPoint(1000, 1000), spot, true, 0)) << "the others are empty";
}

} // namespace
