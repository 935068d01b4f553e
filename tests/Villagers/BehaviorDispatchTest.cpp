// What the dispatcher does with the ids and blocks its starters hand it:
// ids outside the table are refused with one log line, empty slots run
// nothing, a flagged slot gets its block (a zeroed one when the starter has
// none) and an unflagged one never sees it.
#include "Game/theGameState.h"
#include "House/ContentMap.h"
#include "Villagers/Behaviors.h"
#include "Villagers/Behaviours/BehaviorText.h"
#include "Villagers/Behaviours/ScriptSteps.h"
#include "Villagers/StartJournal.h"
#include "Villagers/Villager.h"
#include "Villagers/VillagerManager.h"
#include "core/vyoLog.h"
#include "support/FakeTime.h"
#include "support/ScriptedRandom.h"
#include "support/TempFolders.h"
#include <gtest/gtest.h>
#include <algorithm>
#include <sstream>
#include <string>

namespace {

class BehaviorDispatchTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        vyoLog::Destroy();
        theGameState::Destroy();
        theGameState::Instance();
        ContentMap.Clear();
        StartJournal::Clear();
        m_v.m_iId = 3;
        m_v.m_bInUse = true;
    }
    void TearDown() override
    {
        StartJournal::Clear();
        StartJournal::SetScriptsOn(true);
        theGameState::Destroy();
        vyoLog::Destroy();
    }
    int LogLines(const std::string& sNeedle)
    {
        vyoLog::Destroy(); // closes the file so that it can be read whole
        std::istringstream in(m_folders.ReadFile("vyoLog.txt"));
        int iLines = 0;
        for (std::string line; std::getline(in, line);)
            iLines += line.find(sNeedle) != std::string::npos;
        return iLines;
    }

    TempFolders m_folders;
    FakeTime m_time;
    CVillager m_v;
};

TEST_F(BehaviorDispatchTest, IdsOutsideTheTableAreRefusedWithOneLogLineEach)
{
    ScriptedRandom random; // no draw may happen
    SetVillagerDoingLiteral(m_v, "Reading");
    Steps::Work(m_v, 3);
    for (i32 iId : {-1, 442, 100000, -2147483647 - 1}) {
        EXPECT_FALSE(CBehaviors::Start(m_v, iId, nullptr)) << iId;
        EXPECT_EQ(LogLines("behaviour " + std::to_string(iId) + " is outside"), 1) << iId;
    }
    EXPECT_EQ(StartJournal::GetCount(), 0) << "a refused id is no start";
    EXPECT_STREQ(m_v.m_szDoing, "Reading");
    EXPECT_EQ(m_v.m_aActions[0].kind, eAction_Work);
    EXPECT_EQ(m_v.m_aActions[1].kind, eAction_None);
}

TEST_F(BehaviorDispatchTest, EmptyAndFlaggedSlotsGetWhatTheirRowsSay)
{
    StartJournal::SetScriptsOn(false);
    const BehaviorArgumentBlock block = {{117}};
    struct Case {
        i32 iId;
        const i32* pBlock;
        bool bAnswer;
        eStartKind eKind;
        const char* szBlock; // "given", "zeroed" or "none"
    };
    const Case cases[] = {
        {7, block.aInts, false, eStart_EmptySlot, "none"},
        {45, block.aInts, true, eStart_WithBlock, "given"},
        {6, block.aInts, true, eStart_Plain, "none"},
        {369, nullptr, true, eStart_WithBlock, "zeroed"},
        {346, nullptr, true, eStart_WithBlock, "zeroed"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CBehaviors::Start(m_v, c.iId, c.pBlock), c.bAnswer) << c.iId;
        const StartEntry& e = StartJournal::Latest();
        EXPECT_EQ(e.iBehavior, c.iId);
        EXPECT_EQ(e.eKind, c.eKind) << c.iId;
        const std::string sBlock(c.szBlock);
        if (sBlock == "none") {
            EXPECT_EQ(e.pBlock, nullptr) << c.iId;
        }
        if (sBlock == "given") {
            EXPECT_EQ(e.pBlock, block.aInts) << c.iId;
        }
        if (sBlock == "zeroed") {
            ASSERT_NE(e.pBlock, nullptr) << c.iId;
            for (i32 i = 0; i < BehaviorArgumentBlock_c_iNumInts; ++i)
                EXPECT_EQ(e.pBlock[i], 0) << c.iId;
        }
    }
    EXPECT_EQ(m_v.m_aActions[0].kind, eAction_None);
}

TEST_F(BehaviorDispatchTest, APlanKeepsItsFirst400Steps)
{
    for (i32 i = 0; i < 401; ++i)
        Steps::Work(m_v, 1 + i);
    EXPECT_EQ(m_v.m_aActions[VillagerPlans_c_iMaxActions - 1].time, 400u);
    Steps::Finish(m_v);
    EXPECT_EQ(m_v.m_aActions[0].kind, eAction_Work);
}

} // namespace

namespace {

class ConstructionSiteTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        theGameState::Destroy();
        theGameState::Instance();
        CBehaviors::ClearReservations();
    }
    void TearDown() override
    {
        for (i32 i = c_iFirst; i < c_iFirst + c_iCrew; ++i)
            CVillagerManager::GetVillager(i).m_bInUse = false;
        CBehaviors::ClearReservations();
        theGameState::Destroy();
    }
    static constexpr i32 c_iFirst = 30;
    static constexpr i32 c_iCrew = 5;
    static constexpr i32 c_iSite = 48;
    TempFolders m_folders;
    FakeTime m_time;
};

// Every crew worker writes its id into the site as it starts, so the site
// names the last one; whatever order they finish and leave in, the site
// reads taken until the last of them has gone.
TEST_F(ConstructionSiteTest, TheSiteStaysTakenUntilTheLastOfTheCrewHasGone)
{
    theGameState* pState = theGameState::Instance();
    i32 aOrder[c_iCrew] = {0, 1, 2, 3, 4};
    i32 iOrders = 0;
    do {
        for (i32 i = 0; i < c_iCrew; ++i) {
            CVillager& w = CVillagerManager::GetVillager(c_iFirst + i);
            w.m_iId = c_iFirst + i;
            w.m_bInUse = true;
            w.m_bMovedOut = false;
            pState->SetReservation(c_iSite, w.m_iId);
        }
        for (i32 k = 0; k < c_iCrew; ++k) {
            CVillager& w = CVillagerManager::GetVillager(c_iFirst + aOrder[k]);
            CVillagerPlans::Clear(w, w, false); // the worker leaves
            const bool bLast = k == c_iCrew - 1;
            EXPECT_EQ(pState->GetReservation(c_iSite) == -1, bLast) << "order " << iOrders << ", leaving " << k;
        }
        ++iOrders;
    } while (std::next_permutation(aOrder, aOrder + c_iCrew));
    EXPECT_EQ(iOrders, 120);
}

// A villager that holds nothing changes nothing by its release; a new game
// and a load free every spot.
TEST_F(ConstructionSiteTest, ReleasesTouchOnlyTheHoldersSpotsAndANewGameOrALoadFreesAll)
{
    theGameState* pState = theGameState::Instance();
    pState->SetReservation(14, 2);
    pState->SetReservation(c_iSite, 31);
    CBehaviors::ReleaseReservations(5);
    EXPECT_EQ(pState->GetReservation(14), 2);
    EXPECT_EQ(pState->GetReservation(c_iSite), 31);
    pState->NewGame();
    for (i32 i = 0; i < GameState_c_iNumReservations; ++i)
        EXPECT_EQ(pState->GetReservation(i), -1) << i;
    // Loading (here with no game saved, so a new one starts) begins with a
    // new game too.
    for (i32 i = 0; i < GameState_c_iNumReservations; ++i)
        pState->SetReservation(i, 3);
    pState->LoadOrStartGame();
    for (i32 i = 0; i < GameState_c_iNumReservations; ++i)
        EXPECT_EQ(pState->GetReservation(i), -1) << i;
}

} // namespace
