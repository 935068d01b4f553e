/*
 * Drops a villager on one room after another and checks what follows: the behaviour started, the
 * status line, the result and, for some rooms, the plan, the scene or a house state. A case lists
 * its differences from a healthy grown villager in a stocked house; Arrange turns them into game
 * state, CDropHandlers::Run acts on it, and the start journal tells what was begun. That state is
 * shared and outlives a case, so a loop has to reset whatever its next case must not inherit
 * before it calls Arrange. Random draws are scripted, which makes the branches left to chance
 * repeatable.
 */
#include "Game/FoodSupply.h"
#include "House/ContentMap.h"
#include "House/Environment.h"
#include "Inventory/FurnitureManager.h"
#include "Inventory/FurnitureState.h"
#include "Inventory/Inventory.h"
#include "support/TipsOnScreen.h"
#include "Utils/SoundBank.h"
#include "Utils/StatusLine.h"
#include "Villagers/Behaviors.h"
#include "Villagers/StartJournal.h"
#include "Villagers/DropHandlers.h"
#include "Villagers/VillagerManager.h"
#include "Villagers/VillagerPlans.h"
#include "StampedFurniture.h"
#include "VillagerFixture.h"
#include "support/ScriptedRandom.h"
#include <string>
#include <vector>

namespace {

// Professions of the three career rooms.
constexpr i32 c_iCook = 10;
constexpr i32 c_iClerk = 50;
constexpr i32 c_iMechanic = 100;

// One row of the big table, also used by the smaller tests as a ready-made villager. The defaults
// describe someone of 400 without a career, rested and fed, so a row names just what its branch
// depends on. Designated initialisers must follow the order of declaration, so moving a field here
// breaks rows that name it.
struct DropCase {
    const char* szName;
    i32 iRoom;
    i32 iAge = 400;
    i32 iSex = 0;
    // -1 means no career; Arrange then sets the job level to -1 as well, while a profession from 0
    // up gets level 0.
    i32 iProfession = -1;
    // Sets sickness slot 0, whereas bSick sets slot 3. They are kept apart because the rooms
    // answer them differently: in the bathroom the first one leads to behaviour 183.
    bool bFirstSickness = false;
    bool bSick = false;
    bool bPregnant = false;
    i32 iEnergy = 60;
    i32 iHunger = 20;
    i32 iDirtiness = 0;
    i32 iBladder = 0;
    std::vector<i32> states = {};
    std::vector<i32> owned = {};
    std::vector<i32> placed = {};
    // Reserved in the name of 7, while the dropped villager is put at 0, so the handler finds the
    // spot held by somebody else.
    std::vector<i32> takenSpots = {};
    // Pieces standing in the house that carry these hot spots.
    std::vector<i32> hotSpots = {};
    i32 iSocks = 0;
    i32 iFood = 100;
    // Handed out in this order, and a draw left over fails the row. Draws beyond the list get the
    // fallback of 99.
    std::vector<int> draws = {};
    // The behaviour started, -1 none; the status line; the result.
    i32 iBehavior = -1;
    // An empty text is an expectation too: the status line must have stayed clear.
    const char* szText = "";
    // False does not mean that nothing was started: the mechanic in the workshop begins behaviour
    // 75 and the drop still counts as not handled.
    bool bHandled = true;
};

class DropHandlersTest : public VillagerTest {
protected:
    // The base class goes first here and last in TearDown, so the resets in between run while its
    // set-up is still in force. The script switch is static, which is why TearDown has to turn it
    // back on for tests outside this fixture.
    void SetUp() override
    {
        VillagerTest::SetUp();
        StartJournal::SetScriptsOn(false);
        CBehaviors::ClearReservations();
        ContentMap.Clear();
        CEnvironment::Reset();
        CStatusLine::Clear();
        CSoundBank::ClearPlayRecord();
        CInventory::Reset();
        CFoodSupply::Reset(false);
        FurnitureState::ResetAll();
        TipsForTests::OnlyShown(-1);
    }
    void TearDown() override
    {
        StartJournal::SetScriptsOn(true);
        CEnvironment::Reset();
        FurnitureState::ResetAll();
        CInventory::Reset();
        CFoodSupply::Reset(false);
        VillagerTest::TearDown();
    }

    // Writes a furniture record directly, without buying or positioning anything. The new record
    // goes at the current count, which must leave room in the array.
    static void PlacePiece(i32 iItem)
    {
        FurnitureManagerState& s = FurnitureState::Get();
        // The count is raised in this line, so the serial taken from it below starts at 1: in an
        // empty house the piece lands in record 0 with serial 1.
        FurnitureRecord& r = s.aRecords[s.iRecordCount++];
        r = FurnitureRecord();
        r.mId = iItem;
        r.iSerial = s.iRecordCount;
        r.uFlags |= eFurnitureFlag_Placed;
    }

    // Builds the state for one drop but mostly adds to what is there: states, purchases and placed
    // pieces of an earlier call remain unless the caller has reset them. The stamped pieces belong
    // to the caller, who keeps them in scope until Run has returned.
    CVillager& Arrange(const DropCase& c, StampedFurniture& pieces)
    {
        // Each hot spot gets a piece of its own, shifted by 4 so that they do not overlap: the
        // first spans 10 to 11 on that axis, the second 14 to 15.
        for (size_t i = 0; i < c.hotSpots.size(); ++i)
            pieces.Add(10, 10 + 4 * (i32)i, 11, 11 + 4 * (i32)i, c.hotSpots[i]);
        m_pState->Flag(eGameFlag_StepCounter).value = c.iSocks;
        CVillager& v = Household::Put(0, c.iAge, c.iSex);
        v.m_sJob.m_iProfession = c.iProfession;
        v.m_sJob.m_iLevel = c.iProfession >= 0 ? 0 : -1;
        // All slots are emptied first, so the two set below are the sole sicknesses whatever the
        // new villager came with.
        for (bool& b : v.m_sStats.m_bSick)
            b = false;
        v.m_sStats.m_bSick[0] = c.bFirstSickness;
        v.m_sStats.m_bSick[3] = c.bSick;
        // Pregnancy is kept as the time it began, with 0 for none; the 5 serves just as a value
        // other than 0.
        v.m_sStats.m_iPregnantSince = c.bPregnant ? 5 : 0;
        v.m_sStats.m_iEnergy = c.iEnergy;
        v.m_sStats.m_iHunger = c.iHunger;
        v.m_sStats.m_iDirtiness = c.iDirtiness;
        v.m_sStats.m_iBladder = c.iBladder;
        v.m_sLikes = CVillagerLikes();
        for (i32 s : c.states)
            CEnvironment::StartState(static_cast<HouseStateId>(s));
        for (i32 i : c.owned)
            CInventory::MarkBought(i);
        for (i32 i : c.placed)
            PlacePiece(i);
        for (i32 s : c.takenSpots)
            m_pState->SetReservation(s, 7);
        // Adds the difference, so the store should end at iFood whatever it held: with 100 in it
        // and 31 wanted, -69 is added.
        CFoodSupply::Add(c.iFood - CFoodSupply::GetFoodCount());
        // Cleared last, after the steps above, so that what the test reads in the status line and
        // the journal comes from Run.
        CStatusLine::Clear();
        StartJournal::Clear();
        return v;
    }

    // Reads the latest entry alone, so of several starts in one drop the last is the one compared.
    // An empty journal gives -1, the same value a row uses for no start.
    static i32 Started() { return StartJournal::GetCount() > 0 ? StartJournal::Latest().iBehavior : -1; }
};

} // namespace

// A refusal takes several forms, and the rows tell them apart: silent but handled, a text alone, a
// text together with behaviour 373 or 374, or not handled at all.
TEST_F(DropHandlersTest, EachKindOfRoomStartsWhatItOffersOrRefuses)
{
    // Many rows sit on either side of a limit and should be changed in pairs. A bladder of 25 gets
    // the toilet and 24 does not; dirt of 20 gets the shower and 19 does not; food of 31 lets the
    // stove be used and 30 brings the worry. On the couch age and energy cross: 361 with 39 gives
    // 53, 361 with 40 gives 103, 360 with 39 gives 55 and 360 with 60 gives 85.
    const DropCase cases[] = {
        {.szName = "no handler", .iRoom = 0, .bHandled = false},
        {.szName = "plain start", .iRoom = 1, .iBehavior = 149},
        {.szName = "nothing to do", .iRoom = 2},
        {.szName = "second bathroom not owned", .iRoom = 3},
        {.szName = "second bathroom", .iRoom = 3, .owned = {230}, .draws = {2}, .iBehavior = 170},
        {.szName = "no hammock", .iRoom = 5},
        {.szName = "hammock", .iRoom = 5, .placed = {482}, .iBehavior = 36},
        {.szName = "workshop, sparks", .iRoom = 6, .states = {82}, .iBehavior = 79},
        {.szName = "workshop, leak", .iRoom = 6, .states = {29}, .iBehavior = 318},
        {.szName = "workshop, no career", .iRoom = 6, .bHandled = false},
        {.szName = "workshop, mechanic", .iRoom = 6, .iProfession = c_iMechanic, .iBehavior = 75, .bHandled = false},
        {.szName = "workshop, sick mechanic", .iRoom = 6, .iProfession = c_iMechanic, .bSick = true, .iBehavior = 373,
         .szText = "He is not feeling up to this.", .bHandled = false},
        {.szName = "workshop, child", .iRoom = 6, .iAge = 200, .iBehavior = 13, .bHandled = false},
        {.szName = "adults only, child", .iRoom = 7, .iAge = 200},
        {.szName = "adults only", .iRoom = 7, .iBehavior = 18},
        {.szName = "even odds, high", .iRoom = 8, .draws = {50}, .iBehavior = 224},
        {.szName = "even odds, low", .iRoom = 39, .draws = {49}, .iBehavior = 117},
        {.szName = "toilet free", .iRoom = 9, .iBladder = 25, .iBehavior = 98},
        {.szName = "toilet, no need", .iRoom = 9, .iSex = 1, .iBladder = 24, .iBehavior = 373,
         .szText = "She is not feeling up to this."},
        {.szName = "toilet taken: hop about", .iRoom = 9, .iBladder = 90, .takenSpots = {39}, .draws = {60, 1, 10}},
        {.szName = "toilet, clogged", .iRoom = 9, .states = {26}, .iBehavior = 321},
        {.szName = "bathroom, hiccups", .iRoom = 10, .bFirstSickness = true, .iBehavior = 183},
        {.szName = "bathroom, no toothbrush", .iRoom = 10, .draws = {0}, .iBehavior = 171},
        {.szName = "bathroom, toothbrush", .iRoom = 10, .placed = {495}, .draws = {0}, .iBehavior = 21},
        {.szName = "shower taken", .iRoom = 11, .iDirtiness = 50, .takenSpots = {34, 50}, .iBehavior = 373,
         .szText = "There is someone in the shower already!"},
        {.szName = "shower, one stall free", .iRoom = 11, .iDirtiness = 20, .takenSpots = {34}, .iBehavior = 52},
        {.szName = "shower, clean", .iRoom = 11, .iDirtiness = 19},
        {.szName = "stove, fire", .iRoom = 12, .states = {4}, .iBehavior = 108},
        {.szName = "stove, boiling over", .iRoom = 12, .states = {34}, .iBehavior = 26},
        {.szName = "stove, child", .iRoom = 12, .iAge = 279, .iBehavior = 373, .szText = "This person is too young!"},
        {.szName = "stove", .iRoom = 12, .iFood = 31, .iBehavior = 50},
        {.szName = "stove, little food", .iRoom = 12, .iFood = 30, .iBehavior = 373, .szText = "Worried about food"},
        {.szName = "kitchen table, cook", .iRoom = 14, .iProfession = c_iCook, .iBehavior = 71},
        {.szName = "kitchen table, pregnant cook", .iRoom = 14, .iProfession = c_iCook, .bPregnant = true,
         .iHunger = 35, .iBehavior = 50},
        {.szName = "kitchen table, not hungry", .iRoom = 14, .iHunger = 34, .iBehavior = 37},
        {.szName = "kitchen table, bugs", .iRoom = 14, .states = {81, 78}, .iBehavior = 92},
        {.szName = "kitchen table, state 81 without insects", .iRoom = 14, .states = {81}, .iBehavior = 37},
        {.szName = "young only", .iRoom = 16, .iAge = 359, .iBehavior = 33},
        {.szName = "young only, grown", .iRoom = 16, .iAge = 360},
        {.szName = "office, clerk", .iRoom = 18, .iProfession = c_iClerk, .iBehavior = 44},
        {.szName = "office, pregnant clerk", .iRoom = 18, .iProfession = c_iClerk, .bPregnant = true,
         .iBehavior = 373, .szText = "He is not feeling up to this."},
        {.szName = "office, no career", .iRoom = 18, .iBehavior = 90},
        {.szName = "office, power cut", .iRoom = 18, .iProfession = c_iClerk, .states = {23}, .iBehavior = 324},
        {.szName = "office door, power cut", .iRoom = 30, .states = {23}, .iBehavior = 324},
        {.szName = "snack, hungry", .iRoom = 22, .iHunger = 31, .iBehavior = 37},
        {.szName = "snack, fed", .iRoom = 22, .iHunger = 30},
        {.szName = "bed, rested", .iRoom = 24, .iEnergy = 51, .iBehavior = 237},
        {.szName = "bed, tired", .iRoom = 24, .iEnergy = 50, .iBehavior = 245},
        {.szName = "fridge, grown", .iRoom = 26, .iHunger = 31, .iBehavior = 37},
        {.szName = "fridge, hungry", .iRoom = 26, .iHunger = 30, .iBehavior = 25},
        {.szName = "fridge, ants", .iRoom = 26, .states = {48}, .iBehavior = 209},
        {.szName = "upgrades unseen", .iRoom = 27, .owned = {246}},
        {.szName = "upgrades seen", .iRoom = 27, .owned = {246, 255}, .szText = "He sees the blender."},
        {.szName = "upgrades seen by her", .iRoom = 28, .iSex = 1, .owned = {247, 250}, .szText = "She sees the mixer."},
        {.szName = "a fitted kitchen for a child", .iRoom = 29, .iAge = 200, .owned = {246, 247, 248}, .iBehavior = 11},
        {.szName = "a kitchen half fitted", .iRoom = 29, .iAge = 200, .owned = {246, 247}},
        {.szName = "playroom, sick", .iRoom = 32, .iSex = 1, .bSick = true, .iBehavior = 374,
         .szText = "She is not feeling up to this."},
        {.szName = "playroom", .iRoom = 32, .iBehavior = 218},
        {.szName = "couch, old and tired", .iRoom = 34, .iAge = 361, .iEnergy = 39, .iBehavior = 53},
        {.szName = "couch, young and fresh", .iRoom = 34, .iAge = 360, .iBehavior = 85},
        {.szName = "couch, old at 40", .iRoom = 34, .iAge = 361, .iEnergy = 40, .iBehavior = 103},
        {.szName = "couch, young and tired", .iRoom = 34, .iAge = 360, .iEnergy = 39, .iBehavior = 55},
        {.szName = "armchair, tired", .iRoom = 35, .iEnergy = 39, .iBehavior = 55},
        {.szName = "armchair, old at 40", .iRoom = 35, .iAge = 361, .iEnergy = 40, .iBehavior = 103},
        {.szName = "armchair, young at 40", .iRoom = 35, .iAge = 360, .iEnergy = 40, .iBehavior = 85},
        {.szName = "armchair, sick", .iRoom = 35, .iAge = 1200, .bSick = true, .iBehavior = 55},
        {.szName = "exercise, tired", .iRoom = 41, .iEnergy = 50},
        {.szName = "exercise", .iRoom = 41, .iEnergy = 51, .iBehavior = 119},
        {.szName = "exercise, sick", .iRoom = 41, .bSick = true, .iEnergy = 51},
        {.szName = "no piece with the hot spot", .iRoom = 44},
        {.szName = "a piece to switch on", .iRoom = 44, .hotSpots = {38}, .iBehavior = 365},
        {.szName = "a piece of another kind", .iRoom = 46, .hotSpots = {38}},
        {.szName = "a piece to use", .iRoom = 46, .hotSpots = {30}, .iBehavior = 70},
        {.szName = "a piece to play with", .iRoom = 47, .hotSpots = {55}, .draws = {0, 1}, .iBehavior = 225},
        {.szName = "a piece to play with, first", .iRoom = 47, .hotSpots = {55}, .draws = {0, 0}, .iBehavior = 227},
        {.szName = "a piece to play with, third", .iRoom = 47, .hotSpots = {55}, .draws = {0, 2}, .iBehavior = 228},
        {.szName = "socks, none counted", .iRoom = 73, .hotSpots = {71}},
        {.szName = "socks", .iRoom = 73, .hotSpots = {71}, .iSocks = 2, .iBehavior = 284},
        {.szName = "a toy for the young", .iRoom = 101, .iAge = 300, .hotSpots = {144}, .iBehavior = 425},
        {.szName = "a toy, grown", .iRoom = 101, .iAge = 360, .hotSpots = {144}},
        {.szName = "repair, gas", .iRoom = 48, .states = {27}, .iBehavior = 319},
        {.szName = "repair, wiring", .iRoom = 49, .states = {32}, .iBehavior = 315},
        {.szName = "locked area", .iRoom = 57, .iBehavior = 362},
        {.szName = "no television", .iRoom = 66, .iBehavior = 393},
        {.szName = "television, no interest", .iRoom = 66, .placed = {499}, .draws = {21}, .iBehavior = 393},
        {.szName = "television", .iRoom = 66, .placed = {500}, .draws = {20}, .iBehavior = 62},
        {.szName = "old only", .iRoom = 68, .iAge = 361, .iBehavior = 148},
        {.szName = "hall, gas", .iRoom = 74, .states = {27}, .iBehavior = 319},
        {.szName = "hall, as the workshop", .iRoom = 74, .iProfession = c_iMechanic, .iBehavior = 75,
         .bHandled = false},
        {.szName = "second shower not owned", .iRoom = 75, .iDirtiness = 50},
        {.szName = "second shower", .iRoom = 75, .iDirtiness = 50, .owned = {230}, .iBehavior = 22},
        {.szName = "garden, weeds only", .iRoom = 77, .states = {80}, .szText = "He needs something else first."},
        {.szName = "garden, weeds and bugs", .iRoom = 77, .states = {80, 83, 78}, .iBehavior = 314},
        {.szName = "room of the young", .iRoom = 91, .iAge = 300, .iBehavior = 405},
        {.szName = "whole family", .iRoom = 94, .iBehavior = 418},
        {.szName = "child only, grown", .iRoom = 104},
        {.szName = "child only", .iRoom = 104, .iAge = 100, .iBehavior = 433},
        {.szName = "picnic party", .iRoom = 107, .states = {85}, .iBehavior = 437},
        {.szName = "picnic", .iRoom = 107, .iFood = 31, .iBehavior = 436},
        {.szName = "drinks, child", .iRoom = 109, .iAge = 100, .iBehavior = 373, .szText = "This person is too young!"},
        {.szName = "drinks, no food", .iRoom = 109, .iFood = 0, .iBehavior = 373, .szText = "Worried about food"},
    };
    for (const DropCase& c : cases) {
        SCOPED_TRACE(c.szName);
        // SetUp runs once for the whole table, so each row has to undo the one before. Without
        // this a fire from one stove row would still be burning in the next and decide its
        // behaviour.
        CEnvironment::Reset();
        CInventory::Reset();
        CFoodSupply::Reset(false);
        FurnitureState::ResetAll();
        CBehaviors::ClearReservations();
        StampedFurniture pieces;
        CVillager& v = Arrange(c, pieces);
        ScriptedRandom random;
        // Pushed without a range, so a row fixes the values and their order but not what each was
        // drawn from. The tests further down that pass a second argument state the range as well.
        for (int d : c.draws)
            random.Push(d);
        // Past the room's own draws: no house problem takes over the start.
        random.SetFallback(99);
        EXPECT_EQ(CDropHandlers::Run(v, c.iRoom), c.bHandled);
        EXPECT_EQ(Started(), c.iBehavior);
        EXPECT_STREQ(CStatusLine::GetText(), c.szText);
        // Shows that the handler really used the scripted draws: a row that reached its behaviour
        // without rolling would leave some behind.
        EXPECT_EQ(random.Remaining(), 0u);
    }
}

// Dropped in the workshop, a grown villager sees to the first trouble on
// (in this order); in the hall (room 74) a villager above 280 does the
// same with the hall's list, its plan cleared first.
TEST_F(DropHandlersTest, TheWorkshopAndTheHallSeeToTheFirstTroubleOn)
{
    // Rows with two states settle which comes first, and the order in which they are switched on
    // must not matter. In the workshop {73, 28} gives 317, the answer to 28, although 73 was
    // started first; in the hall {28, 31} gives 316, the answer to 31.
    const struct {
        i32 iRoom;
        std::vector<i32> states;
        i32 iBehavior;
    } cases[] = {
        {6, {28}, 317},     {6, {29}, 318},     {6, {31}, 316},     {6, {74}, 78},       {6, {72}, 322},
        {6, {73}, 320},     {6, {73, 28}, 317}, {6, {72, 74}, 78},  {6, {73, 72}, 322},  {6, {31, 29}, 318},
        {74, {26}, 321},    {74, {31}, 316},    {74, {28}, 317},    {74, {74}, 78},      {74, {72}, 322},
        {74, {27}, 319},    {74, {73}, 320},    {74, {31, 26}, 321}, {74, {28, 31}, 316}, {74, {27, 72}, 322},
        {74, {73, 27}, 319},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("room " + std::to_string(c.iRoom) + ", first state " + std::to_string(c.states[0]));
        StampedFurniture pieces;
        // The default age of 400 is past the limit for both lists. With no career the workshop
        // would report the drop as not handled, so a true result below also shows that the trouble
        // was what took it.
        DropCase d{.szName = "", .iRoom = c.iRoom, .states = c.states};
        // House states are the one thing these cases vary, so they alone need a reset; Arrange
        // clears the journal.
        CEnvironment::Reset();
        CVillager& v = Arrange(d, pieces);
        ScriptedRandom random;
        random.SetFallback(99);
        EXPECT_TRUE(CDropHandlers::Run(v, c.iRoom));
        EXPECT_EQ(Started(), c.iBehavior);
    }
}

// Washing in a bathroom is one of six by a draw from 6: the toothbrush,
// when placed, takes the first.
TEST_F(DropHandlersTest, ABathroomDropWashesOneOfSixWays)
{
    // Indexed by the draw. The first two entries are equal, so without the toothbrush 0 and 1 both
    // give 171; with it 0 turns into 21 while 1 stays at 171.
    const i32 c_aWithout[6] = {171, 171, 170, 172, 181, 182};
    for (bool bToothbrush : {false, true}) {
        for (i32 r = 0; r < 6; ++r) {
            SCOPED_TRACE(std::to_string(r) + (bToothbrush ? " with the toothbrush" : ""));
            StampedFurniture pieces;
            DropCase d{.szName = "", .iRoom = 10};
            if (bToothbrush)
                d.placed = {495};
            CEnvironment::Reset();
            // Arrange appends a record at each call, so without this the toothbrushes of earlier
            // rounds would pile up.
            FurnitureState::ResetAll();
            CVillager& v = Arrange(d, pieces);
            ScriptedRandom random;
            // The range of 6 is given along with the value, tying the script to a roll among
            // exactly six ways.
            random.Push(r, 6);
            random.SetFallback(99);
            EXPECT_TRUE(CDropHandlers::Run(v, 10));
            EXPECT_EQ(Started(), (bToothbrush && r == 0) ? 21 : c_aWithout[r]);
        }
    }
}

// The kitchen trash: with a bag in it the villager takes it out, without one
// it says the can is empty. The fridge opens (state 16) whatever follows.
TEST_F(DropHandlersTest, TheTrashIsTakenOutWhenThereIsABagAndTheFridgeOpensFirst)
{
    // 3 is there beside 1 to show that the number of bags makes no difference once there is one.
    for (i32 iBags : {0, 1, 3}) {
        SCOPED_TRACE(iBags);
        StampedFurniture pieces;
        DropCase d{.szName = "", .iRoom = 13};
        CVillager& v = Arrange(d, pieces);
        // Arrange does not touch this flag, so it is set by hand, and it has to be in place before
        // Run reads it.
        m_pState->Flag(eGameFlag_Trash).value = iBags;
        ScriptedRandom random;
        random.SetFallback(99);
        EXPECT_TRUE(CDropHandlers::Run(v, 13));
        EXPECT_EQ(Started(), iBags ? 136 : 369);
    }
    m_pState->Flag(eGameFlag_Trash).value = 0;
    StampedFurniture pieces;
    // State 48 gives the villager something else to see to, behaviour 209 in the table above. The
    // state checked at the end must therefore come on even when the drop turns into another job.
    DropCase d{.szName = "", .iRoom = 26, .states = {48}};
    // Clears the states left by the trash rounds, so that the one checked at the end was not on
    // beforehand.
    CEnvironment::Reset();
    CVillager& v = Arrange(d, pieces);
    ScriptedRandom random;
    random.SetFallback(99);
    EXPECT_TRUE(CDropHandlers::Run(v, 26));
    EXPECT_TRUE(CEnvironment::IsStateOn(eHouseState_KitchenSinkRunning));
}

// The rooms whose drop only starts a behaviour (some for the young only,
// under 360): each starts its own, after putting the villager down on its
// side of the room.
TEST_F(DropHandlersTest, EachRoomThatOnlyStartsABehaviourStartsItsOwn)
{
    const struct {
        i32 iRoom, iDirection, iBehavior;
        bool bYoungOnly;
    } rooms[] = {
        {15, 6, 62, false},   {19, 5, 51, false},   {20, 6, 145, false},  {23, 5, 221, false},
        {33, 5, 244, false},  {40, 6, 304, false},  {43, 6, 243, false},  {45, 6, 286, false},
        {51, 4, 141, false},  {52, 6, 362, false},  {53, 6, 364, false},  {54, 6, 362, false},
        {55, 6, 362, false},  {56, 6, 362, false},  {57, 6, 362, false},  {58, 6, 363, false},
        {59, 6, 363, false},  {60, 6, 51, false},   {61, 6, 363, false},  {62, 6, 362, false},
        {64, 6, 223, false},  {65, 5, 152, false},  {69, 6, 150, false},  {70, 6, 153, false},
        {71, 6, 222, false},  {72, 6, 285, false},  {80, 6, 119, false},  {83, 6, 280, false},
        {84, 6, 151, false},  {102, 6, 430, false}, {106, 6, 441, false}, {108, 6, 426, false},
        {16, 6, 33, true},    {36, 4, 33, true},    {37, 5, 86, true},    {85, 6, 407, true},
        {86, 6, 408, true},   {87, 6, 404, true},   {88, 6, 409, true},   {89, 6, 406, true},
        {90, 6, 403, true},   {91, 6, 405, true},
    };
    for (const auto& r : rooms) {
        // 359 and 360 straddle the limit: a room for the young starts its behaviour at 300 and 359
        // and starts nothing at 360 and 400, while the other rooms start theirs at all four ages.
        for (i32 iAge : {300, 359, 360, 400}) {
            SCOPED_TRACE("room " + std::to_string(r.iRoom) + ", age " + std::to_string(iAge));
            StampedFurniture pieces;
            DropCase c{.szName = "", .iRoom = r.iRoom, .iAge = iAge};
            CVillager& v = Arrange(c, pieces);
            ScriptedRandom random;
            random.SetFallback(99);
            // True even for the grown villager in a room for the young: the room takes the drop
            // and simply starts nothing.
            EXPECT_TRUE(CDropHandlers::Run(v, r.iRoom));
            const bool bStarts = !r.bYoungOnly || iAge < 360;
            EXPECT_EQ(Started(), bStarts ? r.iBehavior : -1);
        }
        // Depends on the room alone, so it is asked once per room, outside the loop over ages.
        EXPECT_EQ(CDropHandlers::SnapZone(r.iRoom), r.iDirection) << "room " << r.iRoom;
    }
}

// Outside every room, on a room without a handler, or with a villager who
// is away, dead or still in the hand: nothing starts, nothing is drawn, and
// the scene is told the drop is its own.
TEST_F(DropHandlersTest, DropsThatCannotBeActedOnAreRefused)
{
    // No draw is scripted and no fallback set, unlike in the other tests, because a refusal has to
    // come before any roll.
    ScriptedRandom noDraws;
    CVillager& absent = CVillagerManager::GetVillager(3);
    EXPECT_FALSE(CDropHandlers::Run(absent, 12));

    CVillager& v = Household::Put(0, 400, 0);
    // Enough food for the stove of room 12, which wants more than 30. With this villager of 400 it
    // would otherwise start, so the refusals below are due to the villager's condition and not to
    // an empty store.
    CFoodSupply::Add(100);
    // 110 lies just past 109, the highest room used in the table, and 1 << 20 far beyond it; 0, 17
    // and 100 are in range but have no handler.
    for (i32 iRoom : {-1, 110, 1 << 20, 0, 17, 100})
        EXPECT_FALSE(CDropHandlers::Run(v, iRoom)) << iRoom;
    // Each obstacle is lifted before the next is tried, so every refusal has a single cause.
    // Health is back at 90 before the drop of the villager who moved out.
    v.m_bCarried = true;
    EXPECT_FALSE(CDropHandlers::Run(v, 12));
    v.m_bCarried = false;
    v.m_sStats.m_iHealth = 0;
    EXPECT_FALSE(CDropHandlers::Run(v, 12));
    v.m_bMovedOut = true;
    v.m_sStats.m_iHealth = 90;
    EXPECT_FALSE(CDropHandlers::Run(v, 1));
    // One check at the end covers all the refused drops above.
    EXPECT_EQ(StartJournal::GetCount(), 0);

    // -1 is the answer for no direction, given alike for numbers out of range and for rooms
    // without a handler.
    for (i32 iRoom : {-1, 0, 17, 110})
        EXPECT_EQ(CDropHandlers::SnapZone(iRoom), -1) << iRoom;
    EXPECT_EQ(CDropHandlers::SnapZone(11), 4);
    EXPECT_EQ(CDropHandlers::SnapZone(7), 5);
    EXPECT_EQ(CDropHandlers::SnapZone(12), 6);
}

TEST_F(DropHandlersTest, TheCollectionRoomsSwitchSceneAndKeepTheSelection)
{
    for (i32 iRoom : {4, 76}) {
        CVillager& v = Household::Put(0, 400, 0);
        // The drop leaves the game in scene 11, so the second room needs the main scene again for
        // its switch and its previous scene to mean anything.
        m_pState->SwitchScene(eScene_Main);
        m_pState->SetSelectedVillager(0);
        // Set to -1 so that the 0 found afterwards must have been stored by the drop.
        m_pState->SetLastSelectedVillager(-1);
        // The selection is held twice, as an index in the game state and as a flag on the
        // villager; both are set here and both must be gone afterwards, with the index remembered
        // as the last selected.
        v.m_bSelected = true;
        EXPECT_TRUE(CDropHandlers::Run(v, iRoom));
        EXPECT_EQ(m_pState->GetSceneId(), 11);
        EXPECT_EQ(m_pState->GetPreviousSceneId(), 0);
        EXPECT_EQ(m_pState->GetLastSelectedVillager(), 0);
        EXPECT_EQ(m_pState->GetSelectedVillager(), -1);
        EXPECT_FALSE(v.m_bSelected);
    }
}

// The trigger's four points go in front of what the walker was doing, in
// the order they are walked; other marks have no trigger.
TEST_F(DropHandlersTest, TheWalkTriggerPutsItsRouteInFrontOfThePlan)
{
    CVillager& v = Household::Put(0, 400, 0);
    v.SetFeetPos(vyoPoint(1600, 400));
    CVillagerPlans::Clear(v, v, true);
    // A single pose serves as a marker: its place in the plan shows how many actions were put in
    // front of it.
    CVillagerPlans::PlanToPose(v, 5, 3);
    EXPECT_FALSE(RunWalkTrigger(v, 0));
    EXPECT_FALSE(RunWalkTrigger(v, 2));
    EXPECT_EQ(v.m_aActions[0].kind, eAction_Pose);

    EXPECT_TRUE(RunWalkTrigger(v, 1));
    // Putting the points in front one by one in walking order would leave them reversed, which the
    // comparison by index below would catch.
    const vyoPoint route[] = {vyoPoint(1510, 354), vyoPoint(1384, 323), vyoPoint(1190, 466), vyoPoint(1157, 647)};
    for (i32 i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(v.m_aActions[i].kind, eAction_FollowPath);
        // The same value is expected on all four legs; the two arguments after it hold the target
        // point.
        EXPECT_EQ(v.m_aActions[i].arg[1], 200);
        EXPECT_EQ(v.m_aActions[i].arg[2], route[i].x);
        EXPECT_EQ(v.m_aActions[i].arg[3], route[i].y);
    }
    EXPECT_EQ(v.m_aActions[4].kind, eAction_Pose);

    // Its first leg crosses the mark again: the walker goes on over it
    // instead of standing there piling up routes.
    EXPECT_FALSE(RunWalkTrigger(v, 1));
    // Still at 4: a second route would have pushed the pose to 8. The empty action after it shows
    // that nothing was added behind it either.
    EXPECT_EQ(v.m_aActions[4].kind, eAction_Pose);
    EXPECT_EQ(v.m_aActions[5].kind, eAction_None);
}

// Someone holds the toilet: the villager dropped there hops about waiting,
// now and then with a whimper, and is quiet again at the end.
TEST_F(DropHandlersTest, AFullToiletHasTheDroppedVillagerHopAboutWaiting)
{
    // The two draws lie on either side of the limit for the whimper: 49 stays quiet and 50 adds
    // the sound. It comes after the jumps and before the stop, which is planned in both cases. The
    // closing eAction_None makes sure that the plan ends there.
    struct Case {
        int iSoundDraw;
        std::vector<i32> steps;
    } cases[] = {
        {49, {eAction_Jump, eAction_Jump, eAction_Jump, eAction_StopSound, eAction_None}},
        {50, {eAction_Jump, eAction_Jump, eAction_Jump, eAction_PlaySound, eAction_StopSound, eAction_None}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.iSoundDraw);
        CVillager& v = Household::Put(0, 400, 0);
        // Far above the 25 at which the toilet is used, so the reservation is what keeps the
        // villager off it.
        v.m_sStats.m_iBladder = 90;
        m_pState->SetReservation(39, 7);
        ScriptedRandom random;
        random.Push(60, 100);
        random.Push(1, 3);
        random.Push(c.iSoundDraw, 100);
        random.SetFallback(99);
        EXPECT_TRUE(CDropHandlers::Run(v, 9));
        // The waiting is written straight into the villager's plan, so the journal stays empty and
        // the actions themselves have to be compared.
        EXPECT_EQ(StartJournal::GetCount(), 0);
        for (size_t i = 0; i < c.steps.size(); ++i)
            EXPECT_EQ(v.m_aActions[i].kind, c.steps[i]) << i;
        CBehaviors::ClearReservations();
    }
}
