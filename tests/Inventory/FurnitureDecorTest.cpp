// The decorate mode: where a piece may stand and where it sells, the square
// spiral that finds a dropped piece a spot, what happens when there is
// none, and the bar's slide, cells and scrolling.
#include "Villagers/Behaviors.h"
#include "Villagers/StartJournal.h"
#include "support/FurnitureHouse.h"
#include "Game/Bank.h"
#include "support/ScriptedRandom.h"
#include "Villagers/VillagerPlans.h"

namespace {

using namespace FurnitureHouseKinds;

class FurnitureDecorTest : public FurnitureHouse {
protected:
    static void FloodWithWater()
    {
        for (i32 r = 0; r < ContentMap_c_iSize; ++r)
            for (i32 c = 0; c < ContentMap_c_iSize; ++c)
                ContentMap.SetCellInfo(r, c, MakeCell(false, ContentMap_c_iTerrainWater));
    }
    // Record i lifted and let go at (x, y); without bCanStand the last
    // placement test there said it cannot stand.
    static void LetGo(i32 i, i32 x, i32 y, bool bCanStand = true)
    {
        S().iSelected = i;
        CFurnitureManager::BeginMove();
        R(i).x = x;
        R(i).y = y;
        if (!bCanStand)
            S().bPlacementValid = false;
        CFurnitureManager::DropFurniture();
    }
    static void DropWhereItCannotStand(i32 i, i32 x, i32 y) { LetGo(i, x, y, false); }
    static void Ticks(i32 n)
    {
        for (i32 i = 0; i < n; ++i)
            CFurnitureManager::UpdateInventoryBar();
    }
};

// The spiral from cell (100, 100): itself, one right, one down, two left,
// two up, three right, three down...
const vyoPoint c_spiral[] = {{100, 100}, {101, 100}, {101, 101}, {100, 101}, {99, 101}, {99, 100}, {99, 99},
                             {100, 99},  {101, 99},  {102, 99},  {102, 100}, {102, 101}, {102, 102}};

// With the cells from the k-th of the spiral on free, the piece lands on
// the k-th: the first along the spiral, not the nearest (the cell left of
// the start comes sixth).
TEST_F(FurnitureDecorTest, ADroppedPieceTakesTheFirstFreeCellAlongTheSpiral)
{
    for (size_t k = 1; k < std::size(c_spiral); ++k) {
        SCOPED_TRACE(k);
        FurnitureState::ResetAll();
        CFurnitureManager::SetEditMode(true);
        CFurnitureManager::AddToInventory(c_iBowl);
        FloodWithWater();
        for (size_t j = k; j < std::size(c_spiral); ++j)
            ContentMap.SetCellInfo(c_spiral[j].y, c_spiral[j].x, MakeCell(false, 0));
        DropWhereItCannotStand(0, 8 * 100 + 5, 8 * 100 + 3);
        EXPECT_EQ(vyoPoint(R(0).x, R(0).y), vyoPoint(8 * c_spiral[k].x, 8 * c_spiral[k].y));
        EXPECT_TRUE(R(0).IsPlaced());
        EXPECT_TRUE(S().bPlacementValid);
    }
}

// A piece that fits where it was let go keeps its position to the pixel;
// one moved by the search stands on whole cells.
TEST_F(FurnitureDecorTest, OnlyASearchedSpotIsSnappedToTheCells)
{
    CFurnitureManager::SetEditMode(true);
    CFurnitureManager::AddToInventory(c_iBowl);
    LetGo(0, 805, 803);
    EXPECT_EQ(vyoPoint(R(0).x, R(0).y), vyoPoint(805, 803));
    ContentMap.SetCellInfo(100, 100, MakeCell(false, ContentMap_c_iTerrainWater));
    DropWhereItCannotStand(0, 805, 803);
    EXPECT_EQ(vyoPoint(R(0).x, R(0).y), vyoPoint(808, 800));
}

// Nowhere to stand in the whole house: a piece from the house goes back to
// where it was picked up; a piece from the bar goes back into its cell
// instead of standing "placed" where no piece can be.
TEST_F(FurnitureDecorTest, APieceWithNoSpotAnywhereGoesBackWhereItCameFrom)
{
    CFurnitureManager::SetEditMode(true);
    const i32 iPlaced = Place(c_iBowl, 400, 640);
    for (i32 id : {c_iCouch, c_iBowl, c_iBed})
        CFurnitureManager::AddToInventory(id);
    R(2).x = 160;
    R(2).y = 40;
    FloodWithWater();
    const std::vector<u32> flooded = MapCells();
    const i32 iSerial = R(2).iSerial;

    DropWhereItCannotStand(2, 900, 900);
    EXPECT_EQ(CFurnitureManager::GetRecordCount(), 4);
    EXPECT_EQ(R(2).iSerial, iSerial) << "back in its own cell of the bar";
    EXPECT_FALSE(R(2).IsPlaced());
    EXPECT_EQ(R(2).uFlags & eFurnitureFlag_New, 0u);
    EXPECT_EQ(vyoPoint(R(2).x, R(2).y), vyoPoint(160, 40));
    EXPECT_EQ(CFurnitureManager::CountPlaced(), 1);
    EXPECT_FALSE(CFurnitureManager::IsDragging());
    EXPECT_EQ(MapCells(), flooded) << "nothing was stamped";

    DropWhereItCannotStand(iPlaced, 900, 900);
    const FurnitureRecord& back = R(CFurnitureManager::GetRecordCount() - 1);
    EXPECT_EQ(back.mId, c_iBowl);
    EXPECT_TRUE(back.IsPlaced());
    EXPECT_EQ(vyoPoint(back.x, back.y), vyoPoint(400, 640));
}

// The roof line holds a piece's centre at y 124 or below; a centre in the
// lower right corner from (1768, 1855) sells it instead of asking the map.
struct Spot {
    vyoPoint ptCentre;
    bool bWater;
    bool bPlaceable, bSells;
};
const Spot c_spots[] = {
    {{600, 123}, false, false, false}, {{600, 124}, false, true, false},    {{1800, 1900}, true, true, true},
    {{1767, 1900}, true, false, false}, {{1768, 1855}, true, true, true},   {{1768, 1854}, true, false, false},
    {{1767, 1900}, false, true, false}, {{4000, 4000}, true, true, true},   {{4001, 1900}, false, false, false},
};

TEST_F(FurnitureDecorTest, PlacementStopsAtTheRoofLineAndTheSellCornerSells)
{
    CFurnitureManager::SetEditMode(true);
    CFurnitureManager::AddToInventory(c_iBowl);
    S().iSelected = 0;
    CFurnitureManager::BeginMove();
    for (const Spot& s : c_spots) {
        SCOPED_TRACE(testing::Message() << s.ptCentre.x << ", " << s.ptCentre.y);
        ContentMap.Clear();
        // The bowl is 16 x 16 and stands on the one cell at its top-left.
        const vyoPoint p(s.ptCentre.x - 8, s.ptCentre.y - 8);
        if (s.bWater && p.x >= 0 && p.x < 2048 && p.y >= 0 && p.y < 2048)
            ContentMap.SetCellInfo(p.y / 8, p.x / 8, MakeCell(false, ContentMap_c_iTerrainWater));
        EXPECT_EQ(CFurnitureManager::CanPlaceAt(p), s.bPlaceable);
        EXPECT_EQ(S().bOverSellArea, s.bSells);
    }
}

// A sale pays 40 % of the price, rounded down, and the piece is gone.
TEST_F(FurnitureDecorTest, SellingPaysFortyPercentOfThePrice)
{
    for (auto [iItem, iPaid] : {std::pair{c_iCouch, 18}, {c_iPool, 5660}}) {
        SCOPED_TRACE(iItem);
        FurnitureState::ResetAll();
        CBank::Reset();
        CBank::SetBalance(1000);
        CFurnitureManager::SetEditMode(true);
        Place(iItem, 600, 600);
        Place(c_iBowl, 300, 300);
        ASSERT_TRUE(CFurnitureManager::PickUp(vyoPoint(600 + 48, 600 + 40 - 8 + 8), -1));
        CFurnitureManager::BeginMove();
        CFurnitureManager::MoveDragged(vyoPoint(1800 - 648, 1900 - 640 + 60));
        ASSERT_TRUE(S().bOverSellArea);
        CFurnitureManager::DropFurniture();
        EXPECT_EQ(CBank::GetBalance(), 1000.0 + iPaid);
        EXPECT_EQ(CFurnitureManager::GetRecordCount(), 1);
        EXPECT_EQ(R(0).mId, c_iBowl);
        EXPECT_EQ(S().iSoldId, iItem) << "the sold piece is carried off";
        EXPECT_FALSE(CFurnitureManager::IsDragging());
    }
}

TEST_F(FurnitureDecorTest, TheBarSlidesInAndOutThroughItsTab)
{
    const vyoPoint tab(72 + 300, -112 + 120);
    ASSERT_TRUE(CFurnitureManager::OnTouch(tab));
    EXPECT_TRUE(CFurnitureManager::IsEditMode());
    Ticks(18);
    EXPECT_EQ(CFurnitureManager::GetInventoryBarY(), -4);
    Ticks(1);
    EXPECT_EQ(CFurnitureManager::GetInventoryBarY(), 0);
    ASSERT_TRUE(CFurnitureManager::OnTouch(vyoPoint(72 + 300, 120)));
    Ticks(18);
    EXPECT_TRUE(CFurnitureManager::IsEditMode());
    Ticks(1);
    EXPECT_FALSE(CFurnitureManager::IsEditMode());
    EXPECT_EQ(CFurnitureManager::GetInventoryBarY(), -112);
}

// Cell k answers inside its picture only when asked for the inner part.
TEST_F(FurnitureDecorTest, BarCellsAnswerInsideTheBarOnly)
{
    CFurnitureManager::SetEditMode(true);
    S().iBarY = 0;
    struct Case {
        i32 iScroll;
        vyoPoint pt;
        i32 iOuter, iInner;
    };
    const Case cases[] = {
        {0, {72 + 15, 10}, 0, 0},     {0, {72 + 14, 10}, 0, -1},      {0, {72 + 89, 94 - 10}, 0, 0},
        {0, {72 + 90, 40}, 0, -1},    {0, {72 + 104 + 20, 40}, 1, 1}, {0, {72 + 20, 85}, -1, -1},
        {0, {71, 40}, -1, -1},        {0, {801, 40}, -1, -1},         {30, {72 + 20, 40}, 0, 0},
        {30, {72 + 74 + 15, 40}, 1, 1}, {30, {72 + 74 + 14, 40}, 1, -1}, {0, {100, -1001}, -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.iScroll << ": " << c.pt.x << ", " << c.pt.y);
        S().iScroll = c.iScroll;
        EXPECT_EQ(CFurnitureManager::BarCellAt(c.pt, false), c.iOuter);
        EXPECT_EQ(CFurnitureManager::BarCellAt(c.pt, true), c.iInner);
    }
}

// Seven pieces in the seven cells of the narrow bar leave one empty cell
// to scroll to; the wide bar shows them all.
TEST_F(FurnitureDecorTest, TheBarScrollsWithinItsContent)
{
    CFurnitureManager::SetBarLayout(800);
    for (i32 i = 0; i < 7; ++i)
        CFurnitureManager::AddToInventory(c_iBowl);
    EXPECT_EQ(S().iMaxScroll, 104 * 8 - 728);
    Ticks(1);
    EXPECT_EQ(S().iScroll, 104) << "a new piece is shown at once";
    CFurnitureManager::SetEditMode(true);
    Ticks(20);

    ASSERT_TRUE(CFurnitureManager::OnTouch(vyoPoint(72 + 5, 50))) << "between the pictures the finger scrolls";
    EXPECT_TRUE(CFurnitureManager::ScrollInventoryBar(72 + 5 + 50));
    EXPECT_EQ(S().iScroll, 54);
    EXPECT_EQ(S().fScrollVelocity, -50.0f);
    EXPECT_TRUE(CFurnitureManager::ScrollInventoryBar(72 + 5 + 50 + 200));
    EXPECT_EQ(S().iScroll, 0);
    EXPECT_EQ(S().fScrollVelocity, -120.0f);
    EXPECT_TRUE(CFurnitureManager::ScrollInventoryBar(72 + 5 + 50 + 200 - 1000));
    EXPECT_EQ(S().iScroll, 104);
    EXPECT_TRUE(CFurnitureManager::ScrollInventoryBar(72 + 5 + 50 + 200 - 1000 + 2));
    EXPECT_EQ(S().fScrollVelocity, 0.0f) << "a resting finger does not fling the bar";
    CFurnitureManager::TryStowDragged();
    EXPECT_FALSE(CFurnitureManager::ScrollInventoryBar(0)) << "the finger lifted";

    // Pieces leave the bar: it scrolls back ten pixels a frame.
    for (i32 i = 0; i < 3; ++i)
        R(i).uFlags |= eFurnitureFlag_Placed;
    CFurnitureManager::UpdateBarLayout(false);
    EXPECT_EQ(S().iMaxScroll, 0);
    Ticks(1);
    EXPECT_EQ(S().iScroll, 92);
    Ticks(30);
    EXPECT_EQ(S().iScroll, 0);
    EXPECT_FALSE(S().bAutoScroll);

    CFurnitureManager::SetBarLayout(1066);
    EXPECT_EQ(S().bar.iVisibleCells, 10);
    EXPECT_EQ(S().bar.iLeftOffset, 133);
    EXPECT_EQ(S().bar.iBarRight, 1066);
    EXPECT_EQ(S().iMaxScroll, 0);
}

// Turning the selected piece steps through its strip's frames both ways.
TEST_F(FurnitureDecorTest, TheArrowsTurnTheSelectedPieceThroughItsFrames)
{
    CFurnitureManager::SetEditMode(true);
    S().iBarY = 0;
    for (auto [iItem, iFrames] : {std::pair{c_iCouch, 4}, {c_iBowl, 2}}) {
        SCOPED_TRACE(iItem);
        FurnitureState::ResetAll();
        CFurnitureManager::SetEditMode(true);
        const i32 i = Place(iItem, 600, 600);
        CFurnitureManager::UnstampFromMap(i, false);
        S().iSelected = i;
        CFurnitureManager::ShowRotationArrows();
        const vyoPoint a(S().rcArrowA.x1 + 2, S().rcArrowA.y1 + 2), b(S().rcArrowB.x2 - 2, S().rcArrowB.y1 + 2);
        std::vector<i32> turns;
        for (vyoPoint p : {a, a, b, b, b}) {
            ASSERT_TRUE(CFurnitureManager::OnTouch(p));
            CFurnitureManager::DropFurniture();
            turns.push_back(R(CFurnitureManager::GetRecordCount() - 1).iRotation);
        }
        const std::vector<i32> expected =
            iFrames == 4 ? std::vector<i32>{1, 2, 1, 0, 3} : std::vector<i32>{1, 0, 1, 0, 1};
        EXPECT_EQ(turns, expected);
        EXPECT_TRUE(S().bSelected) << "a turned piece waits for its place";
    }
}

// A piece put down for good calls the family to look at it: everyone at
// home for a new piece, only the idle ones for a piece moved again.
TEST_F(FurnitureDecorTest, ThePlacedPieceCallsTheFamilyToLook)
{
    // Who is called, not what the called behaviour then does.
    StartJournal::SetScriptsOn(false);
    struct ScriptsOnAgain {
        ~ScriptsOnAgain() { StartJournal::SetScriptsOn(true); }
    } scriptsOnAgain;
    ScriptedRandom rnd;
    rnd.SetFallback(99);
    CVillager& idle = Household::Put(0, 400, 1);
    CVillager& busy = Household::Put(1, 400, 0);
    CVillager& away = Household::Put(2, 400, 0);
    away.m_bMovedOut = true;
    auto makeBusy = [&busy] { busy.m_aActions[0].kind = eAction_Pose; };
    makeBusy();
    CFurnitureManager::SetEditMode(true);
    CFurnitureManager::AddToInventory(c_iCouch);
    LetGo(0, 600, 600);
    ASSERT_TRUE(S().bSelected);
    CFurnitureManager::DropFurniture();
    EXPECT_EQ(idle.m_eBehavior, 346);
    EXPECT_EQ(busy.m_eBehavior, 346) << "a new piece is worth leaving what one does";
    EXPECT_EQ(busy.m_aActions[0].kind, eAction_None);
    EXPECT_EQ(away.m_iBehaviorCount, 0);

    idle.m_eBehavior = busy.m_eBehavior = 0;
    makeBusy();
    // (The couch's tip may have moved the view.)
    const vyoPoint o = Camera.GetOrigin();
    ASSERT_TRUE(CFurnitureManager::PickUp(vyoPoint(600 + 48 - o.x, 600 + 40 - o.y), -1));
    CFurnitureManager::BeginMove();
    CFurnitureManager::DropFurniture();
    CFurnitureManager::DropFurniture();
    EXPECT_EQ(idle.m_eBehavior, 346);
    EXPECT_EQ(busy.m_eBehavior, 0) << "a piece moved again is not";
    EXPECT_EQ(busy.m_aActions[0].kind, eAction_Pose);
}

} // namespace
