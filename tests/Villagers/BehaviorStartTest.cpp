#include "BehaviorRows.h"
#include "Villagers/Behaviours/Standin.h"
#include "Game/theGameState.h"
#include "House/ContentMap.h"
#include "Villagers/Behaviors.h"
#include "Villagers/StartJournal.h"
#include "Villagers/Villager.h"
#include "support/FakeTime.h"
#include "support/ScriptedRandom.h"
#include "support/TempFolders.h"
#include <gtest/gtest.h>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

class BehaviorStartTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        StartJournal::Clear();
        StartJournal::SetScriptsOn(true);
        ContentMap.Clear();
        CBehaviors::ClearReservations();
        m_random.SetFallback(0);
        for (auto& p : m_villagers)
            p = std::make_unique<CVillager>();
    }
    void TearDown() override
    {
        StartJournal::Clear();
        StartJournal::SetScriptsOn(true);
        ContentMap.Clear();
        CBehaviors::ClearReservations();
    }

    CVillager& Villager(i32 i) { return *m_villagers[i]; }

    // An empty plan and no spot held, as before any start.
    static void Fresh(CVillager& v)
    {
        CVillagerPlans::Clear(v, v, true);
        CBehaviors::ClearReservations();
    }

    // The steps of a plan as a script leaves them, one line each.
    static std::vector<std::string> PlanOf(const CVillager& v)
    {
        std::vector<std::string> steps;
        for (const CVillagerAction& a : v.m_aActions) {
            if (a.kind == eAction_None)
                break;
            std::string s = std::to_string(a.kind);
            for (i32 arg : a.arg)
                s += " " + std::to_string(arg);
            s += " " + std::to_string(a.subject) + " " + std::to_string(a.subject2) + " " +
                 std::to_string(a.value) + " " + std::to_string(a.time) + (a.bAbsolute ? " at" : "");
            steps.push_back(s);
        }
        return steps;
    }

    // A plan's start reads the game's clock, which lives in the documents.
    TempFolders m_folders;
    FakeTime m_time;
    ScriptedRandom m_random;
    std::unique_ptr<CVillager> m_villagers[2];
};

} // namespace

TEST_F(BehaviorStartTest, AnEmptySlotRunsNothingAndAnswersFalse)
{
    BehaviorArgumentBlock block = {{115}};
    CVillager& v = Villager(0);
    i32 iStarts = 0;
    for (i32 id : c_emptyBehaviorIds) {
        for (const i32* pBlock : {(const i32*)block.aInts, (const i32*)nullptr}) {
            EXPECT_FALSE(CBehaviors::Start(v, static_cast<eBehavior>(id), pBlock)) << "id " << id;
            ++iStarts;
            const StartEntry& e = StartJournal::Latest();
            EXPECT_EQ(e.iBehavior, id);
            EXPECT_EQ(e.pVillager, &v) << "id " << id;
            EXPECT_EQ(e.eKind, eStart_EmptySlot) << "id " << id;
            EXPECT_EQ(e.pBlock, nullptr) << "id " << id;
        }
    }
    EXPECT_EQ(StartJournal::GetCount(), iStarts);
    EXPECT_EQ(v.m_aActions[0].kind, eAction_None);
    EXPECT_TRUE(m_random.Asked().empty());
}

// Every filled row's start is journalled once, for the villager it was
// given; only a flagged slot's script gets the block, even when a starter
// passes one to an unflagged slot. With the scripts off nothing else
// happens: no draw, no plan.
TEST_F(BehaviorStartTest, EveryStartIsJournalledWithTheBlockItsScriptGets)
{
    StartJournal::SetScriptsOn(false);
    BehaviorArgumentBlock block = {{2113, -1}};
    i32 iStarts = 0;
    i32 iPrevious = -1;
    for (const BehaviorRow& row : c_behaviorRows) {
        const i32 id = row.id;
        if (ContainsId(c_emptyBehaviorIds, id))
            continue;
        const bool bTakesBlock = ContainsId(c_blockBehaviorIds, id);
        CVillager& v = Villager(id % 2);
        EXPECT_TRUE(CBehaviors::Start(v, static_cast<eBehavior>(id), block.aInts)) << "id " << id;
        ++iStarts;
        ASSERT_EQ(StartJournal::GetCount(), iStarts) << "id " << id;
        const StartEntry& e = StartJournal::Latest();
        EXPECT_EQ(e.iBehavior, id);
        EXPECT_EQ(e.pVillager, &v) << "id " << id;
        EXPECT_EQ(e.eKind, bTakesBlock ? eStart_WithBlock : eStart_Plain) << "id " << id;
        EXPECT_EQ(e.pBlock, bTakesBlock ? block.aInts : nullptr) << "id " << id;
        // The start before stays kept behind it.
        EXPECT_EQ(StartJournal::Latest(1).iBehavior, iPrevious) << "id " << id;
        EXPECT_EQ(v.m_aActions[0].kind, eAction_None) << "id " << id;
        iPrevious = id;
    }
    EXPECT_EQ(iStarts, 442 - 23);
    EXPECT_TRUE(m_random.Asked().empty());
}

// With the scripts on, a start builds what the slot's own script builds
// called directly under the same draws, whichever script the row has by
// now; at least some of them plan something even in an empty house.
TEST_F(BehaviorStartTest, WithTheScriptsOnAStartRunsItsSlotsScript)
{
    BehaviorArgumentBlock block = {{2113, -1}};
    CVillager& v = Villager(0);
    i32 iPlanned = 0;
    for (const BehaviorRow& row : c_behaviorRows) {
        const CBehaviorSlot& slot = CBehaviors::GetSlot(row.id);
        if (slot.IsEmpty())
            continue;
        std::vector<std::string> direct;
        {
            Fresh(v);
            ScriptedRandom random;
            random.SetFallback(1);
            if (slot.bTakesArgument)
                slot.script.pWithBlock(v, block.aInts);
            else
                slot.script.pPlain(v);
            direct = PlanOf(v);
        }
        Fresh(v);
        ScriptedRandom random;
        random.SetFallback(1);
        ASSERT_TRUE(CBehaviors::Start(v, static_cast<eBehavior>(row.id), block.aInts));
        EXPECT_EQ(PlanOf(v), direct) << "id " << row.id;
        iPlanned += !direct.empty();
    }
    EXPECT_GT(iPlanned, 0);
}

// What a script of a group not landed yet does: it sends the villager to a
// random open point of the house's floor (never a wall, water or another
// room's ground) and has it stand there briefly, the walk already started,
// so that it chooses again afterwards.
TEST_F(BehaviorStartTest, TheStandinWalksToAnOpenFloorPointAndPoses)
{
    ContentCell floor;
    floor.terrain = 7;
    ContentCell wall = floor;
    wall.blocking = true;
    ContentMap.SetCellInfo(40, 50, floor);
    ContentMap.SetCellInfo(40, 51, wall);
    ContentMap.SetCellInfo(90, 20, floor);
    struct Case { i32 iCell, dx, dy, iPoseDraw; i32 iRow, iColumn; };
    const Case cases[] = {{0, 3, 6, 0, 40, 50}, {1, 7, 0, 2, 90, 20}};
    for (const Case& c : cases) {
        CVillager& v = Villager(0);
        CVillagerPlans::Clear(v, v, true);
        v.m_iHeight = 9;
        ScriptedRandom random;
        random.Push(c.iCell, 2);
        random.Push(c.dx, 8);
        random.Push(c.dy, 8);
        random.Push(c.iPoseDraw, 3);
        // The walk's stance as it starts: a body cel and a facing.
        random.Push(0, 5);
        random.Push(0, 4);
        BehaviorStandin::PlanWalkAbout(v);
        EXPECT_EQ(random.Remaining(), 0u);
        const CVillagerAction* a = v.m_aActions;
        EXPECT_EQ(a[0].kind, eAction_FollowPath);
        EXPECT_EQ(a[0].arg[2], c.iColumn * 8 + c.dx);
        EXPECT_EQ(a[0].arg[3], c.iRow * 8 + c.dy);
        EXPECT_GT(a[0].arg[1], 0) << "a walking speed";
        EXPECT_EQ(a[1].kind, eAction_Pose);
        EXPECT_EQ(a[1].arg[1], 0);
        EXPECT_EQ(a[1].time, (u32)(2 + c.iPoseDraw));
        EXPECT_EQ(a[2].kind, eAction_None);
        EXPECT_EQ(v.m_iHeight, 0) << "the walk was started";
    }
}

// An id outside the table is refused, not asserted: see
// BehaviorDispatchTest.IdsOutsideTheTableAreRefusedWithOneLogLineEach.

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
