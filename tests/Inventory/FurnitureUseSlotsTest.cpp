// Use slots and the hot-spot searches: which slot a villager takes, when a
// reservation lapses, which piece a search picks, and that the searches
// allocate nothing.
#include "FurnitureUseSlotsFixture.h"
#include "Inventory/FurnitureUseSlots.h"
#include "support/AllocationCounter.h"
#include "support/ScriptedRandom.h"

namespace {

// The tests give an item a footprint of hot-spot cells, place pieces of it at known points and
// compare CFurnitureManager's answers with values worked out by hand. ChooseUseSlot picks a slot
// index on one record and frees lapsed holders, ReserveUseSlot searches the pieces and writes the
// villager's id and behaviour count into the slot it picks, and FindHotSpot searches without
// reserving. Furniture state is shared, so each table of cases calls ResetAll before placing;
// serials then start at 1 again and record indexes at 0. Scripted draws have to be queued before
// the search that takes them.
constexpr i32 c_iSofa = 451;

} // namespace

// The preferred slot is the name index modulo the number of distinct use spots: index 5 with spots
// 19, 20 and 83 gives 5 mod 3 = 2. A negative index wraps upwards, so -1 over three spots gives 2,
// where the plain C++ remainder would be -1. Only the number of spots counts here, so 83 alone
// gives 9 mod 1 = 0.
TEST_F(FurnitureUseSlotsTest, PreferredSlotFollowsTheFirstNameIndex)
{
    struct Case {
        const char* what;
        i32 iItem;
        std::initializer_list<i32> cells;
        i32 iNameIndex;
        i32 iExpected;
    };
    const Case cases[] = {
        {"two spots, odd name", c_iSofa, {19, 20}, 3, 1},
        {"two spots, even name", c_iSofa, {19, 20}, 4, 0},
        {"three spots", c_iSofa, {19, 20, 83}, 5, 2},
        {"four spots", c_iSofa, {84, 83, 20, 19}, 7, 3},
        {"a spot named twice counts once", c_iSofa, {19, 19, 20}, 3, 1},
        {"only 83 uses slot 0", c_iSofa, {83, 0}, 9, 0},
        {"a name index below 0", c_iSofa, {19, 20, 83}, -1, 2},
        {"no use spot", c_iSofa, {c_iSearched, 0}, 1, -1},
        {"a pet", 572, {19, 20}, 1, -1},
    };
    for (const Case& c : cases) {
        FurnitureState::ResetAll();
        GiveFootprint(c.iItem, Row(c.cells));
        const i32 i = Place(c.iItem, 100, 100);
        EXPECT_EQ(CFurnitureManager::ChooseUseSlot(i, Member(0, c.iNameIndex)), c.iExpected) << c.what;
    }
    FurnitureState::ResetAll();
    EXPECT_EQ(CFurnitureManager::ChooseUseSlot(Place(c_iTv, 0, 0), Member(0, 0)), -1) << "no footprint";
    // One piece stands after the reset, so index 5 names no record and the answer is -1.
    EXPECT_EQ(CFurnitureManager::ChooseUseSlot(5, Member(0, 0)), -1) << "no record";
}

TEST_F(FurnitureUseSlotsTest, HeldPreferredSlotGivesTheNextInTrialOrder)
{
    // The trial order is 0, 1, 2, 3 with the preferred slot and 0 exchanged.
    struct Case {
        i32 iNameIndex;
        std::initializer_list<i32> held;
        i32 iExpected;
    };
    // With four spots the name index is itself the preferred slot. For 2 the exchange gives the
    // order 2, 1, 0, 3, so holding 2 leads to 1, and holding 2 and 1 leads to 0. For 3 the order
    // is 3, 1, 2, 0, and -1 comes only once all four are held.
    const Case cases[] = {
        {1, {1}, 0}, {2, {2}, 1}, {2, {2, 1}, 0}, {3, {3, 1, 2}, 0}, {3, {3, 1, 2, 0}, -1},
    };
    CVillager& other = Member(9, 0);
    for (const Case& c : cases) {
        FurnitureState::ResetAll();
        GiveFootprint(c_iSofa, Row({19, 20, 83, 84}));
        const i32 i = Place(c_iSofa, 100, 100);
        for (i32 iSlot : c.held) {
            Record(i).aUsers[iSlot] = other.m_iId;
            // The stamp has to equal the holder's current behaviour count; otherwise the
            // reservation would have lapsed and the slot would count as free.
            Record(i).aUserStamps[iSlot] = other.m_iBehaviorCount;
        }
        EXPECT_EQ(CFurnitureManager::ChooseUseSlot(i, Member(0, c.iNameIndex)), c.iExpected) << c.iNameIndex;
    }
}

TEST_F(FurnitureUseSlotsTest, HolderGetsItsOwnSlotAgainAndOthersAreSkipped)
{
    GiveFootprint(c_iSofa, Row({19, 20}));
    const i32 i = Place(c_iSofa, 100, 100);
    CVillager& other = Member(0, 0);
    CVillager& holder = Member(1, 0);
    FurnitureRecord& r = Record(i);
    r.aUsers[0] = other.m_iId;
    r.aUserStamps[0] = other.m_iBehaviorCount;
    r.aUsers[1] = holder.m_iId;
    r.aUserStamps[1] = holder.m_iBehaviorCount;

    // The holder's name index prefers slot 0, which the other villager has, yet the answer is 1
    // because slot 1 already carries the holder's id.
    EXPECT_EQ(CFurnitureManager::ChooseUseSlot(i, holder), 1);
    EXPECT_EQ(CFurnitureManager::ChooseUseSlot(i, Member(2, 1)), -1) << "both slots held";
    // A refused choice leaves both reservations as they were; the values are the ids of members 0
    // and 1.
    EXPECT_EQ(r.aUsers[0], 0);
    EXPECT_EQ(r.aUsers[1], 1);

    // Reserving again keeps the slot and takes the holder's new count.
    ++holder.m_iBehaviorCount;
    r.aUserStamps[1] = holder.m_iBehaviorCount;
    FurnitureSpot spot{};
    ASSERT_TRUE(CFurnitureManager::ReserveUseSlot(19, holder, spot, true, 0, false));
    // The search asked for spot 19, but the use spot reported is the one belonging to the slot
    // held, and slot 1 goes with 20.
    EXPECT_EQ(spot.iSlotHotSpot, 20);
    EXPECT_EQ(r.aUsers[1], 1);
}

TEST_F(FurnitureUseSlotsTest, LapsedReservationIsFreedByTheFirstLook)
{
    struct Case {
        const char* what;
        // A plain function pointer is enough because the lambdas below capture nothing.
        void (*lapse)(CVillager& holder);
    };
    const Case cases[] = {
        {"the holder started another behaviour", [](CVillager& v) { ++v.m_iBehaviorCount; }},
        {"the holder moved out", [](CVillager& v) { v.m_bMovedOut = true; }},
        {"the slot is empty", [](CVillager& v) { v.m_bInUse = false; }},
    };
    for (const Case& c : cases) {
        FurnitureState::ResetAll();
        GiveFootprint(c_iSofa, Row({19}));
        const i32 i = Place(c_iSofa, 100, 100);
        CVillager& holder = Member(3, 0);
        Record(i).aUsers[0] = holder.m_iId;
        Record(i).aUserStamps[0] = holder.m_iBehaviorCount;
        CVillager& newcomer = Member(4, 0);
        // This first look proves that the reservation held before the lapse, so the success below
        // can only come from the change made to the holder.
        ASSERT_EQ(CFurnitureManager::ChooseUseSlot(i, newcomer), -1) << c.what << ": still held";
        c.lapse(holder);
        EXPECT_EQ(CFurnitureManager::ChooseUseSlot(i, newcomer), 0) << c.what;
        // The entry is -1 and not the newcomer's id 4: a caller that only chooses has not claimed
        // the slot.
        EXPECT_EQ(Record(i).aUsers[0], -1) << c.what << ": choosing frees, reserving takes";
    }
    // A worker's reservation never holds.
    FurnitureState::ResetAll();
    GiveFootprint(c_iSofa, Row({19}));
    const i32 i = Place(c_iSofa, 100, 100);
    CVillager& worker = Household::Put(30, 400, 0);
    worker.m_iId = 30;
    Record(i).aUsers[0] = 30;
    // The stamp is current, so the count cannot be what frees the slot; the holder being a worker
    // is.
    Record(i).aUserStamps[0] = worker.m_iBehaviorCount;
    EXPECT_EQ(CFurnitureManager::ChooseUseSlot(i, Member(0, 0)), 0);
}

TEST_F(FurnitureUseSlotsTest, ReservationTakesTheSlotAndItsUsePoint)
{
    // Cells: the searched spot at column 0, use spots 19 and 20 at 2 and 1.
    GiveFootprint(c_iSofa, Row({c_iSearched, 20, 19}, 16, 8));
    Place(c_iSofa, 200, 300);
    CVillager& v = Member(2, 0, vyoPoint(210, 310));
    v.m_iBehaviorCount = 7;
    FurnitureSpot spot{};
    // One draw is queued for each successful reservation here, and it picks the cell among those
    // that carry the spot.
    ScriptedRandom random({0});
    ASSERT_TRUE(CFurnitureManager::ReserveUseSlot(c_iSearched, v, spot, true, 0, false));
    EXPECT_EQ(spot.iSerial, 1);
    EXPECT_EQ(spot.iHotSpot, c_iSearched);
    // Name index 0 over two use spots prefers slot 0, whose spot is 19, although 20 comes first in
    // the row.
    EXPECT_EQ(spot.iSlotHotSpot, 19);
    // Column 2's centre from the view's top-left (200 - 16, 300 - 8).
    EXPECT_EQ(spot.ptUse, vyoPoint(184 + 2 * 8 + 4, 292 + 4));
    EXPECT_EQ(Record(0).aUsers[0], 2);
    EXPECT_EQ(Record(0).aUserStamps[0], 7);

    // A piece lacking the slot's own spot answers a cell of the searched one.
    FurnitureState::ResetAll();
    // Spot 83 alone makes one slot, so slot 0 is chosen, but its own spot 19 is absent. The use
    // point falls back to column 0, the searched cell, at (200 + 4, 300 + 4), and iSlotHotSpot
    // stays 0.
    GiveFootprint(c_iSofa, Row({c_iSearched, 83}));
    Place(c_iSofa, 200, 300);
    random.Push(0);
    ASSERT_TRUE(CFurnitureManager::ReserveUseSlot(c_iSearched, v, spot, true, 0, false));
    EXPECT_EQ(spot.iSlotHotSpot, 0);
    EXPECT_EQ(spot.ptUse, vyoPoint(204, 304));
    EXPECT_EQ(random.Remaining(), 0u);
}

TEST_F(FurnitureUseSlotsTest, FullPiecesStillNameTheNearestAndNoPieceClearsTheAnswer)
{
    GiveFootprint(c_iSofa, Row({19}));
    CVillager& holder = Member(0, 0);
    CVillager& v = Member(1, 0, vyoPoint(0, 0));
    for (i32 x : {900, 300, 600}) {
        const i32 i = Place(c_iSofa, x, 0);
        Record(i).aUsers[0] = holder.m_iId;
        Record(i).aUserStamps[0] = holder.m_iBehaviorCount;
    }
    FurnitureSpot spot{};
    ScriptedRandom random({0});
    // The nearest flag is false, yet the piece reported is the nearest, at x = 300 and placed
    // second. A false return can therefore still come with a filled spot, so callers must test the
    // result and not the spot.
    EXPECT_FALSE(CFurnitureManager::ReserveUseSlot(19, v, spot, false, 0, false));
    EXPECT_EQ(spot.iSerial, 2);
    EXPECT_EQ(spot.iHotSpot, 19);
    EXPECT_EQ(spot.ptUse, vyoPoint(304, 4));

    spot = FurnitureSpot{};
    // The 7 is a leftover value that shows the search itself writes 0 when no piece carries spot
    // 21.
    spot.iHotSpot = 7;
    EXPECT_FALSE(CFurnitureManager::ReserveUseSlot(21, v, spot, true, 0, false));
    EXPECT_EQ(spot.iHotSpot, 0);
    spot.iHotSpot = 7;
    EXPECT_FALSE(CFurnitureManager::FindHotSpot(21, vyoPoint(0, 0), spot, true, 0));
    EXPECT_EQ(spot.iHotSpot, 0);
}

// Distance runs from the feet to the piece's own position, not to the use point: a piece at x =
// 999 counts as near although its cell centre lies at 1003. When no piece is nearer than 1000
// pixels, the nearest flag gives way to a random draw.
TEST_F(FurnitureUseSlotsTest, NearestAndTieRules)
{
    GiveFootprint(c_iSofa, Row({19}));
    struct Case {
        const char* what;
        std::initializer_list<vyoPoint> pieces;
        bool bNearest;
        // The draw the search makes (-1 none) and the serial it gets.
        i32 iDrawOver;
        i32 iSerial;
    };
    const Case cases[] = {
        {"the nearest", {{500, 0}, {100, 0}, {300, 0}}, true, -1, 2},
        {"equal distances: the earlier", {{0, 400}, {400, 0}, {0, -400}}, true, -1, 1},
        {"999 pixels is near", {{1200, 0}, {999, 0}}, true, -1, 2},
        {"1000 pixels or more: at random", {{1000, 0}, {1500, 0}, {0, 2000}}, true, 3, 3},
        {"without nearest: at random", {{100, 0}, {200, 0}}, false, 2, 2},
    };
    for (const Case& c : cases) {
        // Both searches must follow the same rules, so every case runs once through ReserveUseSlot
        // and once through FindHotSpot, each on freshly placed pieces.
        for (i32 iSearch = 0; iSearch < 2; ++iSearch) {
            FurnitureState::ResetAll();
            for (const vyoPoint& pt : c.pieces)
                Place(c_iSofa, pt.x, pt.y);
            ScriptedRandom random;
            if (c.iDrawOver > 0)
                random.Push(c.iSerial - 1, c.iDrawOver);
            random.Push(0, 1); // the cell
            FurnitureSpot spot{};
            const bool bFound = iSearch == 0
                ? CFurnitureManager::ReserveUseSlot(19, Member(0, 0, vyoPoint(0, 0)), spot, c.bNearest, 0, false)
                : CFurnitureManager::FindHotSpot(19, vyoPoint(0, 0), spot, c.bNearest, 0);
            ASSERT_TRUE(bFound) << c.what;
            EXPECT_EQ(spot.iSerial, c.iSerial) << c.what << (iSearch ? " (find)" : " (reserve)");
            // Nothing may be left over, which shows that the search made the piece draw as well as
            // the cell draw whenever both were queued.
            EXPECT_EQ(random.Remaining(), 0u) << c.what;
        }
    }
}

// All 25 pieces stand 2000 pixels or more away, so the piece is drawn at random. The draw is over
// 20, not 25, and its highest value gives serial 20; pieces placed later cannot be picked.
TEST_F(FurnitureUseSlotsTest, SearchesKeepTwentyPieces)
{
    GiveFootprint(c_iSofa, Row({19}));
    for (i32 i = 0; i < 25; ++i)
        Place(c_iSofa, 2000, 100 * i);
    ScriptedRandom random;
    // Each search takes two draws, first the piece and then the cell, so the pair is queued once
    // for each of the two searches.
    random.Push(19, 20);
    random.Push(0, 1);
    random.Push(19, 20);
    random.Push(0, 1);
    FurnitureSpot spot{};
    ASSERT_TRUE(CFurnitureManager::ReserveUseSlot(19, Member(0, 0), spot, true, 0, false));
    EXPECT_EQ(spot.iSerial, 20);
    ASSERT_TRUE(CFurnitureManager::FindHotSpot(19, vyoPoint(0, 0), spot, true, 0));
    EXPECT_EQ(spot.iSerial, 20);
}

TEST_F(FurnitureUseSlotsTest, RadiusAndFacing)
{
    const TestFootprintView a = Row({19, 0}), b = Row({0, 19});
    GiveFootprint(c_iBed, a, &b);
    struct Case {
        const char* what;
        i32 iRotation;
        vyoPoint ptFeet;
        i32 iRadius;
        bool bFacing;
        bool bFound;
    };
    // The piece stands at (1000, 1000).
    const Case cases[] = {
        {"on the radius", 0, {1030, 1040}, 50, false, true},
        {"just outside", 0, {1030, 1041}, 50, false, false},
        {"no radius takes any distance and side", 0, {10, 10}, 0, true, true},
        {"rotation 0, below and right", 0, {1010, 1010}, 50, true, true},
        {"rotation 0, left of it", 0, {990, 1010}, 50, true, false},
        {"rotation 0, above it", 0, {1010, 990}, 50, true, false},
        {"rotation 1, below and left", 1, {990, 1010}, 50, true, true},
        {"rotation 1, right of it", 1, {1010, 1010}, 50, true, false},
        {"rotation 1, above it", 1, {990, 990}, 50, true, false},
        {"rotation 2 takes any side", 2, {990, 990}, 50, true, true},
        {"rotation 3 takes any side", 3, {1010, 990}, 50, true, true},
        {"rotation 0 without the test", 0, {990, 990}, 50, false, true},
    };
    for (const Case& c : cases) {
        FurnitureState::ResetAll();
        Place(c_iBed, 1000, 1000, c.iRotation);
        ScriptedRandom random;
        // The number of draws differs between found and refused cases, so a fallback of 0 serves
        // them instead of a script.
        random.SetFallback(0);
        FurnitureSpot spot{};
        EXPECT_EQ(CFurnitureManager::ReserveUseSlot(19, Member(0, 0, c.ptFeet), spot, true, c.iRadius, c.bFacing),
                  c.bFound)
            << c.what;
        // FindHotSpot has no facing argument, so it is compared only where the side test is off.
        // It still finds the piece just reserved, because it ignores who holds the slots.
        if (!c.bFacing) {
            EXPECT_EQ(CFurnitureManager::FindHotSpot(19, c.ptFeet, spot, true, c.iRadius), c.bFound) << c.what;
        }
    }
}

TEST_F(FurnitureUseSlotsTest, FindReservesNothingAndReportsTheEffectAndDrag)
{
    GiveFootprint(c_iSofa, Row({19}));
    Place(c_iSofa, 100, 100);
    Place(c_iSofa, 200, 100);
    Record(1).iEffect = 42;
    // This piece is nearer to the search point, 100 pixels against 200, so only its cleared flags
    // can make the search pass over it.
    Record(1).uFlags = 0; // in the bar
    Record(0).iEffect = 17;
    FurnitureState::Get().bDragging = true;
    ScriptedRandom random({0});
    FurnitureSpot spot{};
    ASSERT_TRUE(CFurnitureManager::FindHotSpot(19, vyoPoint(300, 100), spot, true, 0));
    EXPECT_EQ(spot.iSerial, 1) << "a piece in the bar carries no hot spot";
    EXPECT_EQ(spot.iEffect, 17);
    EXPECT_TRUE(spot.bDragging);
    EXPECT_EQ(spot.ptUse, vyoPoint(104, 104));
    EXPECT_EQ(Record(0).aUsers[0], -1);
}

TEST_F(FurnitureUseSlotsTest, SearchesAllocateNothing)
{
    GiveFootprint(c_iSofa, Row({19, 20, c_iSearched}));
    for (i32 i = 0; i < 512; ++i)
        Place(c_iSofa, (i % 32) * 60, (i / 32) * 120);
    FixedRandom random;
    CVillager& v = Member(0, 1, vyoPoint(700, 700));
    FurnitureSpot spot{};
    // The counter starts after the footprint, the pieces and the villager are set up, so only the
    // searches and UpdateAutoOff are measured.
    AllocationCounter counter;
    for (i32 n = 0; n < 200; ++n) {
        // Raising the count makes the reservation of the round before lapse, so the search also
        // goes through the freeing of slots.
        ++v.m_iBehaviorCount;
        // The two low bits of n run through all four combinations of nearest and facing every four
        // rounds. Results are ignored, since a refused search must not allocate either.
        CFurnitureManager::ReserveUseSlot(c_iSearched, v, spot, (n & 1) != 0, 400, (n & 2) != 0);
        CFurnitureManager::FindHotSpot(c_iSearched, vyoPoint(n * 10, 500), spot, (n & 1) != 0, 0);
        CFurnitureManager::UpdateAutoOff();
    }
    EXPECT_EQ(counter.Count(), 0);
}
