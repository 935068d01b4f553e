// The building functions of the scripts: the draws in the notation's order,
// the spot choices, the texts and the finish; and the dump that the golden
// plans are compared in.
#include "Game/theGameState.h"
#include "House/ContentMap.h"
#include "Utils/SoundIds.h"
#include "Villagers/Behaviors.h"
#include "Villagers/Behaviours/BehaviorText.h"
#include "Villagers/Behaviours/ScriptSteps.h"
#include "Villagers/Villager.h"
#include "support/FakeTime.h"
#include "support/PlanDump.h"
#include "support/ScriptedRandom.h"
#include "support/TempFolders.h"
#include <gtest/gtest.h>
#include <algorithm>
#include <cstring>
#include <string>

namespace {

// The game state, the map and the reservations are shared by the whole process, so the fixture
// empties them on both sides of a test and no case sees what an earlier one left.
class ScriptStepsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        theGameState::Destroy();
        theGameState::Instance();
        ContentMap.Clear();
        CBehaviors::ClearReservations();
        // Id 7 differs from the ids 2, 3 and 4 that the tests give to other holders, so a spot's
        // holder tells who took it.
        m_v.m_iId = 7;
        m_v.m_bInUse = true;
    }
    void TearDown() override
    {
        CBehaviors::ClearReservations();
        theGameState::Destroy();
    }
    // Writes the reservation straight into the game state, past the functions under test, to play
    // another villager's hold. A free spot reads back as -1.
    static void Hold(i32 iSlot, i32 iVillager) { theGameState::Instance()->SetReservation(iSlot, iVillager); }
    static i32 Holder(i32 iSlot) { return theGameState::Instance()->GetReservation(iSlot); }

    TempFolders m_folders;
    FakeTime m_time;
    CVillager m_v;
};

TEST_F(ScriptStepsTest, DrawsFollowTheNotation)
{
    // a-b asks for b - a + 1; a box draws x before y; odds compare as the
    // list writes them.
    ScriptedRandom random{2, 7, 3, 49, 50, 50, 49, 1, 0};
    // Range adds the draw to its low end: 3 + 2 = 5. BoxPoint does so for each axis: 859 + 7 = 866
    // and 1195 + 3 = 1198.
    EXPECT_EQ(Steps::Range(3, 5), 5);
    EXPECT_EQ(Steps::BoxPoint(859, 880, 1195, 1210), vyoPoint(866, 1198));
    // The draws 49, 50, 50, 49 sit on both sides of the limit: 49 is below 50 and 50 is not, while
    // 50 still counts as at most 50 and 49 fails at least 50.
    EXPECT_TRUE(Steps::Below(50));
    EXPECT_FALSE(Steps::Below(50));
    EXPECT_TRUE(Steps::AtMost(50));
    EXPECT_FALSE(Steps::AtLeast(50));
    EXPECT_FALSE(Steps::Even());
    // Nested: the bound 0 draws nothing more.
    EXPECT_EQ(Steps::Nested(4), 0);
    // The bounds asked for prove the order and number of draws, which the results alone would not.
    EXPECT_EQ(random.Asked(), (std::vector<int>{3, 22, 16, 100, 100, 100, 100, 2, 4}));
}

TEST_F(ScriptStepsTest, TheRingTakesTheFirstFreeSpotFromTheStartAndWraps)
{
    struct Case {
        std::vector<i32> held;
        i32 iStart;
        i32 iTaken;
    };
    // From start 3 the search begins at 14 + 3 = 17; with 17 and 18 held it wraps to 14. A full
    // ring gives -1.
    const Case cases[] = {
        {{14, 15}, 0, 16},
        {{}, 3, 17},
        {{17, 18}, 3, 14},
        {{14, 15, 16, 17, 18}, 0, -1},
    };
    for (const Case& c : cases) {
        CBehaviors::ClearReservations();
        for (i32 iSlot : c.held)
            Hold(iSlot, 2);
        EXPECT_EQ(Steps::TakeRing(m_v, 14, 5, c.iStart), c.iTaken) << "start " << c.iStart;
        // Looks at the whole ring, so that a call that overwrote another's hold or reserved a
        // second spot would fail.
        for (i32 iSlot = 14; iSlot <= 18; ++iSlot)
            EXPECT_EQ(Holder(iSlot), iSlot == c.iTaken ? m_v.m_iId : (std::count(c.held.begin(), c.held.end(), iSlot) ? 2 : -1));
    }
    EXPECT_EQ(m_v.m_aActions[0].kind, eAction_None) << "taking a spot appends nothing";
}

TEST_F(ScriptStepsTest, TwoSpotsGoByTheParityOfTheNameIndexThenToTheOther)
{
    struct Case {
        i32 iNameIndex;
        i32 iHeld; // -1 none, 0 both
        i32 iTaken;
    };
    // An odd index prefers 29 and an even one 30; the other spot is tried only when the preferred
    // one is held.
    const Case cases[] = {{5, -1, 29}, {6, -1, 30}, {5, 29, 30}, {6, 30, 29}, {5, 0, -1}};
    for (const Case& c : cases) {
        CBehaviors::ClearReservations();
        m_v.m_sIdentity.m_iNameIndex = c.iNameIndex;
        if (c.iHeld > 0)
            Hold(c.iHeld, 3);
        if (c.iHeld == 0) {
            Hold(29, 3);
            Hold(30, 4);
        }
        EXPECT_EQ(Steps::TakeOneOfTwo(m_v, 29, 30), c.iTaken) << "name index " << c.iNameIndex;
    }
}

TEST_F(ScriptStepsTest, ANameIndexFromABadSaveNeverGivesANegativeStartOrVoice)
{
    // The remainder in C++ keeps the sign of the dividend: -11 % 5 is -1, which from a first spot
    // of 14 would lead to 13, outside the ring.
    for (i32 iIndex : {-157, -11, -1, 0, 1, 157, 1000}) {
        m_v.m_sIdentity.m_iNameIndex = iIndex;
        const i32 iStart = Steps::RingStart(m_v, 5);
        EXPECT_TRUE(iStart >= 0 && iStart < 5) << iIndex;
        m_v.m_sIdentity.m_iSex = 1;
        EXPECT_TRUE(Steps::NoVoiceOf(m_v) >= eSound_Femaleno_First && Steps::NoVoiceOf(m_v) < eSound_Femaleno_First + 11);
        m_v.m_sIdentity.m_iSex = 0;
        EXPECT_TRUE(Steps::NoVoiceOf(m_v) >= eSound_Maleno_First && Steps::NoVoiceOf(m_v) < eSound_Maleno_First + 10);
    }
    m_v.m_sIdentity.m_iNameIndex = 4;
    EXPECT_EQ(Steps::RingStart(m_v, 5), 4);
}

TEST_F(ScriptStepsTest, AFinishStartsAPlanButLeavesAnEmptyOneAndItsText)
{
    SetVillagerDoingLiteral(m_v, "Studying");
    // Finish is first called with no step planned, then with one, since only a plan with a head
    // has something to start.
    Steps::Finish(m_v);
    EXPECT_STREQ(m_v.m_szDoing, "Studying") << "an empty plan keeps the text until the next choice";

    Steps::Work(m_v, 3);
    Steps::Finish(m_v);
    EXPECT_TRUE(m_v.m_aActions[0].bAbsolute) << "the head was started: its time is a deadline";
}

TEST_F(ScriptStepsTest, DoingTextsAreCutTo39BytesAtACharacterBoundary)
{
    struct Case {
        const char* szText;
        size_t uKept;
    };
    const std::string sLong(45, 'a');
    // 38 ASCII bytes and a two-byte character: the character does not fit.
    const std::string sSplit = std::string(38, 'b') + "\xC3\xA9" + "c";
    // 37 bytes and a two-byte character: it fits exactly.
    const std::string sFits = std::string(37, 'd') + "\xC3\xA9" + "e";
    // In the split case 38 + 2 bytes would make 40, so the whole character goes and 38 stay; in
    // the fitting case 37 + 2 is just 39 and only the last letter is lost.
    const Case cases[] = {{"Studying", 8}, {sLong.c_str(), 39}, {sSplit.c_str(), 38}, {sFits.c_str(), 39}, {"", 0}};
    for (const Case& c : cases) {
        // Filling the buffer first means the length comes out right only if the call writes its
        // own terminator, for the empty text too.
        std::memset(m_v.m_szDoing, 'x', sizeof m_v.m_szDoing);
        SetVillagerDoingLiteral(m_v, c.szText);
        EXPECT_EQ(std::strlen(m_v.m_szDoing), c.uKept) << c.szText;
        EXPECT_EQ(std::strncmp(m_v.m_szDoing, c.szText, c.uKept), 0);
    }
}

TEST_F(ScriptStepsTest, TheDumpShowsStepsTextSpotsHeldKindAndDraws)
{
    ScriptedRandom random{5, 3};
    SetVillagerDoingLiteral(m_v, "Studying");
    Steps::Reserve(m_v, 29);
    Steps::ToBox(m_v, 859, 880, 1195, 1210);
    Steps::Work(m_v, 3);
    Steps::Hold(m_v, 54);
    Steps::Sound(m_v, eSound_Femaleno_First);
    Steps::StateOn(m_v, eHouseState_WestComputerOn);
    Steps::Release(m_v);
    // Finish is not called, so the head makes no draws and its walk keeps speed 200. Reserve acts
    // at once while ReleaseSpots and HoldItem are steps still to be run: hence spots 29 and held
    // -1.
    EXPECT_EQ(PlanDump::Full(m_v, &random),
              "FollowPath (864, 1198) speed 200\n"
              "Work t 3\n"
              "HoldItem 54\n"
              "PlaySound eSound_Femaleno_First\n"
              "StartHouseState 36\n"
              "ReleaseSpots\n"
              "text \"Studying\"\n"
              "spots 29\n"
              "use\n"
              "held -1\n"
              "draws 22>5 16>3\n");
}

} // namespace
