// What the villager simulation answers for an empty household and the
// parts not built yet: nothing found, nothing started, nothing drawn, and no
// random draw on the way (the empty script fails any). The fixed blocks keep the layout they are saved and
// copied in.
#include "Villagers/VillagerManager.h"
#include "Villagers/DropHandlers.h"
#include "Villagers/FamilyTree.h"
#include "Villagers/FloatingAnim.h"
#include "Villagers/Villager.h"
#include "support/Household.h"
#include "support/ScriptedRandom.h"
#include <cstddef>
#include <gtest/gtest.h>

TEST(VillagerStandins, EverySlotOutOfRangeAnswersOneSpareThatHoldsNothing)
{
    Household::Clear();
    CVillager& spare = CVillagerManager::GetVillager(-1);
    // The slots run from 0 to 36, so these are the values just outside both ends. Comparing
    // addresses shows that both lookups share one spare object and do not index past the array.
    for (i32 iSlot : {-1, 37}) {
        EXPECT_EQ(&CVillagerManager::GetVillager(iSlot), &spare) << iSlot;
        EXPECT_EQ(&CVillagerManager::GetMember(iSlot), &spare) << iSlot;
    }
    // GetMember has the narrower range: slots 30 to 36 hold villagers but no family members, so it
    // answers the spare where GetVillager answers the real slot.
    for (i32 iSlot : {30, 36})
        EXPECT_EQ(&CVillagerManager::GetMember(iSlot), &spare) << iSlot;
    for (i32 iSlot : {0, 29, 36})
        EXPECT_NE(&CVillagerManager::GetVillager(iSlot), &spare) << iSlot;
    // Code that reads through a bad slot number gets values meaning nothing: not in use, nothing
    // carried, no copy, and -1 for likes and dislikes.
    EXPECT_FALSE(spare.m_bInUse);
    EXPECT_EQ(spare.m_eCarrying, eCarrying_Nothing);
    EXPECT_EQ(spare.m_iCopyId, -1);
    EXPECT_EQ(spare.m_sLikes.m_iThings[0], -1);
    EXPECT_EQ(spare.m_sDislikes.m_iThings[2], -1);
}

TEST(VillagerStandins, NothingIsFoundOrStartedAndNoRandomDrawIsMade)
{
    Household::Clear();
    // With no value pushed, a draw anywhere below would fail the test. A search over an empty
    // household has to answer before it picks.
    ScriptedRandom noDraws;
    CVillager& v = CVillagerManager::GetVillager(0);

    EXPECT_FALSE(CVillagerManager::IsPresent(0, true));
    EXPECT_EQ(CVillagerManager::VillagerAtPoint(vyoPoint(100, 100), true, true), -1);
    EXPECT_EQ(CVillagerManager::FindVillagerAt(vyoPoint(100, 100), -1, true), nullptr);
    EXPECT_EQ(CVillagerManager::RandomMember(false), -1);

    // The answer tells the caller whether a walk was planned, so it must be false when there is
    // nowhere to walk to.
    EXPECT_FALSE(CVillagerPlans::PlanToWalkToArea(v, 36, 200, 0, true));
    // An effect that neither moves nor starts at a random frame draws nothing.
    CFloatingAnim::Reset();
    EXPECT_EQ(CFloatingAnim::Spawn(eEffect_CoinSparkle, vyoPoint(10, 10), 1, false, -1, 7, false), 0);
    // The pool is static, so the effect is cleared away before the next test.
    CFloatingAnim::Reset();

}

// Callers read the count of a pick whatever it answered.
TEST(VillagerStandins, PicksReportNoMatches)
{
    Household::Clear();
    // The count starts at 7 so that the 0 afterwards can come from nothing but the call. A call
    // that left the count alone when it found nobody would keep the 7.
    i32 iCount = 7;
    EXPECT_EQ(CVillagerManager::RandomMemberByFlags(7, -1, &iCount), nullptr);
    EXPECT_EQ(iCount, 0);
    iCount = 7;
    EXPECT_EQ(CVillagerManager::RandomMemberInAgeRange(7, 7, -1, &iCount), nullptr);
    EXPECT_EQ(iCount, 0);
    iCount = 7;
    EXPECT_EQ(CVillagerManager::FindAnyMemberDoing(91, true, iCount), nullptr);
    EXPECT_EQ(iCount, 0);
    iCount = 7;
    // This one answers nothing, so the count is the caller's sole sign that no villager started.
    CVillagerManager::StartBehaviorForAll(eBehavior_MournDead, 7, 7, -1, &iCount, 0);
    EXPECT_EQ(iCount, 0);
    // No count asked for.
    EXPECT_EQ(CVillagerManager::RandomMemberByFlags(7, -1, nullptr), nullptr);
    // The count pointer is optional here too; a null one must not be written through.
    CVillagerManager::StartBehaviorForAll(eBehavior_MournDead, 7, 7, -1, nullptr, 0);
}

// One row of the layout table: the name to report, the offset the compiler gave and the offset the
// saved data needs.
struct FieldOffset {
    const char* szField;
    size_t uOffset;
    size_t uExpected;
};

// Saved verbatim with the villager and copied whole into the family tree
// and between villagers.
TEST(VillagerBlocks, FieldsLieAtTheirSavedOffsets)
{
    // A field added, removed or resized shifts all that follow it in its block, and older saves
    // would then be read into the wrong fields. In a generation the first parent and the spouse
    // lie 220 - 4 = 216 bytes apart, so a person that grows shows up there as well.
    const FieldOffset fields[] = {
        {"identity name", offsetof(CVillagerIdentity, m_szName), 16},
        {"identity face", offsetof(CVillagerIdentity, m_iFace), 44},
        {"identity mother name", offsetof(CVillagerIdentity, m_szMotherName), 78},
        {"identity father face", offsetof(CVillagerIdentity, m_iFatherFace), 104},
        {"identity partner name", offsetof(CVillagerIdentity, m_szPartnerName), 124},
        {"identity partner face", offsetof(CVillagerIdentity, m_iPartnerFace), 156},
        {"stats health", offsetof(CVillagerStats, m_iHealth), 12},
        {"stats pregnant since", offsetof(CVillagerStats, m_iPregnantSince), 36},
        {"stats jump height", offsetof(CVillagerStats, m_iJumpHeight), 48},
        {"stats wants kids", offsetof(CVillagerStats, m_iWantsKids), 80},
        {"stats sick", offsetof(CVillagerStats, m_bSick), 92},
        {"stats sick until", offsetof(CVillagerStats, m_uSickUntil), 100},
        {"stats illness A", offsetof(CVillagerStats, m_bIllnessA), 128},
        {"stats boost", offsetof(CVillagerStats, m_ucBoost), 132},
        {"stats boost until", offsetof(CVillagerStats, m_uBoostUntil), 136},
        {"job salary", offsetof(CVillagerJob, m_iSalary), 12},
        {"person present", offsetof(CFamilyPerson, present), 26},
        {"person sex", offsetof(CFamilyPerson, sex), 28},
        {"person profession", offsetof(CFamilyPerson, profession), 48},
        {"person likes", offsetof(CFamilyPerson, likes), 52},
        {"person dislikes", offsetof(CFamilyPerson, dislikes), 93},
        {"generation first parent", offsetof(CFamilyGeneration, firstParent), 4},
        {"generation spouse", offsetof(CFamilyGeneration, spouse), 220},
        {"generation child count", offsetof(CFamilyGeneration, childCount), 436},
        {"generation children", offsetof(CFamilyGeneration, children), 440},
    };
    // EXPECT and not ASSERT, so one run names all the fields that moved. The first of a block in
    // the output is where the change began.
    for (const FieldOffset& f : fields)
        EXPECT_EQ(f.uOffset, f.uExpected) << f.szField;
}
