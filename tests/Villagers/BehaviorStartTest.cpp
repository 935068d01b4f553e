#include "BehaviorRows.h"
#include "Villagers/Behaviours/Standin.h"
#include "Game/theGameState.h"
#include "Villagers/Behaviors.h"
#include <gtest/gtest.h>
#include <cstddef>
#include <cstring>

namespace {

class BehaviorStartTest : public ::testing::Test {
protected:
    void SetUp() override { BehaviorStandin::Reset(); }
    void TearDown() override { BehaviorStandin::Reset(); }

    // The stand-in keeps only the villager's address, so until villagers
    // can be made here two blocks of storage stand for two of them.
    CVillager& Villager(i32 i) { return *reinterpret_cast<CVillager*>(m_storage[i]); }

    alignas(std::max_align_t) unsigned char m_storage[2][64] = {};
};

} // namespace

TEST_F(BehaviorStartTest, AnEmptySlotRunsNothingAndAnswersFalse)
{
    BehaviorArgumentBlock block = {{115}};
    for (i32 id : c_emptyBehaviorIds) {
        EXPECT_FALSE(CBehaviors::Start(Villager(0), id, block.aInts)) << "id " << id;
        EXPECT_FALSE(CBehaviors::Start(Villager(0), id, nullptr)) << "id " << id;
    }
    EXPECT_EQ(BehaviorStandin::StartCount(), 0);
}

// Every row still on the stand-in runs its own row's stand-in, once, for the
// villager it was given; only a flagged slot's script sees the block, even
// when a starter passes one to an unflagged slot.
TEST_F(BehaviorStartTest, AFilledSlotRunsItsRowsScriptOnce)
{
    BehaviorArgumentBlock block = {{2113, -1}};
    i32 iStarts = 0;
    i32 iPrevious = -1;
    for (const BehaviorRow& row : c_behaviorRows) {
        if (std::strcmp(row.szScript, "Standin") != 0)
            continue;
        const i32 id = row.id;
        const bool bTakesBlock = ContainsId(c_blockBehaviorIds, id);
        CVillager& v = Villager(id % 2);
        EXPECT_TRUE(CBehaviors::Start(v, id, block.aInts)) << "id " << id;
        ++iStarts;
        ASSERT_EQ(BehaviorStandin::StartCount(), iStarts) << "id " << id;
        BehaviorStandin::StartRecord r = BehaviorStandin::LatestStart();
        EXPECT_EQ(r.iBehavior, id);
        EXPECT_EQ(r.pVillager, &v) << "id " << id;
        EXPECT_EQ(r.bWithBlock, bTakesBlock) << "id " << id;
        EXPECT_EQ(r.pBlock, bTakesBlock ? block.aInts : nullptr) << "id " << id;
        // The start before stays kept behind it.
        EXPECT_EQ(BehaviorStandin::LatestStart(1).iBehavior, iPrevious) << "id " << id;
        iPrevious = id;
    }
}

TEST_F(BehaviorStartTest, AnIdOutsideTheTableIsAProgrammingError)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const char* szMessage = "Assertion failed in Start \\(.*Villagers/Behaviors\\.cpp:[0-9]+\\): "
                            "iId >= 0 && iId < eBehavior_NumberOf";
    for (i32 id : {-1, (i32)eBehavior_NumberOf, 100000})
        EXPECT_DEATH(CBehaviors::Start(Villager(0), id, nullptr), szMessage) << "id " << id;
}

// A villager's release frees its spots among 0-50 and nobody else's; spot
// 51 stays with the script that took it. A new game frees them all.
TEST(BehaviorReservations, ReleaseFreesTheVillagersSpotsUpTo50)
{
    theGameState* pState = theGameState::Instance();
    CBehaviors::ClearReservations();
    for (i32 iSpot : {0, 14, 50, 51})
        pState->SetReservation(iSpot, 7);
    pState->SetReservation(20, 8);
    CBehaviors::ReleaseReservations(7);
    EXPECT_EQ(pState->GetReservation(0), -1);
    EXPECT_EQ(pState->GetReservation(14), -1);
    EXPECT_EQ(pState->GetReservation(50), -1);
    EXPECT_EQ(pState->GetReservation(51), 7);
    EXPECT_EQ(pState->GetReservation(20), 8);
    CBehaviors::ClearReservations();
    for (i32 i = 0; i < GameState_c_iNumReservations; ++i)
        EXPECT_EQ(pState->GetReservation(i), -1) << i;
    theGameState::Destroy();
}
