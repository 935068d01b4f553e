// The overlay list the house draws over its background: which pictures,
// where, with which frame, for what the family owns and the house states
// that are on.
#include "Achievements/Achievement.h"
#include "Game/FoodSupply.h"
#include "Game/GameRecord.h"
#include "Game/theGameState.h"
#include "House/Environment.h"
#include "House/HouseOverlay.h"
#include "Inventory/Inventory.h"
#include "Utils/ImageIds.h"
#include "support/AllocationCounter.h"
#include "support/OverlayHouse.h"
#include "support/TempFolders.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

struct Sprite {
    i32 iImage;
    i32 iFrame;
    i32 x;
    i32 y;
    bool operator==(const Sprite&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Sprite& s)
{
    return os << "{" << s.iImage << " frame " << s.iFrame << " at " << s.x << "," << s.y << "}";
}

std::vector<Sprite> SpritesOf(i32 iImage)
{
    std::vector<Sprite> out;
    for (i32 i = 0; i < CHouseOverlay::GetSpriteCount(); ++i) {
        const HouseOverlaySprite& s = CHouseOverlay::GetSprite(i);
        if (s.iImage == iImage)
            out.push_back({s.iImage, s.iFrame, s.x, s.y});
    }
    return out;
}

class HouseOverlayTest : public ::testing::Test {
protected:
    void SetUp() override { OverlayHouse::Empty(); }
    void TearDown() override { OverlayHouse::Empty(); }
    static void Socks(i32 n) { theGameState::Instance()->Flag(20).value = n; }
    static void Food(i32 n)
    {
        CFoodSupply::Add(n - CFoodSupply::GetFoodCount());
    }

    TempFolders m_folders; // no game state file reaches the real home
};

} // namespace

// A new game's house: a workshop floor, every area still to build, the two
// old computers and the closed bathroom door, nothing else.
TEST_F(HouseOverlayTest, ANewHouseShowsItsUnbuiltAreasAndTheWorkshopFloor)
{
    CHouseOverlay::Rebuild();
    std::vector<Sprite> all;
    for (i32 i = 0; i < CHouseOverlay::GetSpriteCount(); ++i) {
        const HouseOverlaySprite& s = CHouseOverlay::GetSprite(i);
        EXPECT_EQ(s.used, 1);
        EXPECT_EQ(s.fAlpha, 1.0f);
        all.push_back({s.iImage, s.iFrame, s.x, s.y});
    }
    const std::vector<Sprite> expected = {
        {eImage_CheckeredWorkshop, 0, 868, 1522},   {eImage_DamageLivingroom, 0, 50, 596},
        {eImage_DamageMasterbedroom, 0, 620, 406},  {eImage_DamageEastbedroom, 0, 1067, 629},
        {eImage_DamageDiningroom, 0, 654, 807},     {eImage_DamageWestbedroom, 0, 318, 1052},
        {eImage_Bathroom2Foundation, 0, 805, 151},  {eImage_FoundationKidsroom, 0, 1061, 261},
        {eImage_FoundationLaundryroom, 0, 272, 1443}, {eImage_FoundationFrontporch, 0, 1427, 1243},
        {eImage_FoundationBackporch, 0, 92, 549},   {eImage_OldComputerNW, 0, 1424, 963},
        {eImage_OldComputerNE, 0, 1755, 878},       {eImage_ClosesDoorSE, 0, 607, 1463},
    };
    EXPECT_EQ(all, expected);
    EXPECT_EQ(CHouseOverlay::GetSprite(CHouseOverlay::GetSpriteCount()).used, 0) << "past the end reads as unused";
}

// The workshop has no bare-ground look: with no style bought it shows the
// checkered floor; each bought style shows its own.
TEST_F(HouseOverlayTest, TheWorkshopStyleFallsBackToTheCheckeredFloor)
{
    struct Case {
        i32 iBought;
        i32 iImage;
    };
    for (const Case& c : {Case{-1, eImage_CheckeredWorkshop}, Case{293, eImage_BeigeWorkshop},
                          Case{294, eImage_CheckeredWorkshop}}) {
        CInventory::Reset();
        if (c.iBought >= 0)
            CInventory::MarkBought(c.iBought);
        CHouseOverlay::Rebuild();
        EXPECT_EQ(SpritesOf(eImage_BeigeWorkshop).size() + SpritesOf(eImage_CheckeredWorkshop).size(), 1u)
            << c.iBought;
        EXPECT_EQ(SpritesOf(c.iImage), (std::vector<Sprite>{{c.iImage, 0, 868, 1522}})) << c.iBought;
    }
}

// The fridge's picture follows the food stock and the super fridge; the
// bread and the cans show a well-stocked kitchen.
TEST_F(HouseOverlayTest, TheOpenFridgeAndTheShelvesFollowTheFoodStock)
{
    struct Case {
        i32 iFood;
        bool bSuperFridge;
        i32 iFrame;
        bool bBread;
        bool bCans;
    };
    const Case cases[] = {{0, false, 0, false, false},   {100, false, 0, false, false}, {101, false, 1, false, false},
                          {500, false, 1, false, true},  {999, false, 1, false, true},  {1000, false, 2, true, true},
                          {1000, true, 5, true, true},   {50, true, 3, false, false},   {400, true, 4, false, false}};
    for (const Case& c : cases) {
        CInventory::Reset();
        if (c.bSuperFridge)
            CInventory::MarkBought(255);
        Food(c.iFood);
        CEnvironment::StartState(eHouseState_FridgeOpen);
        EXPECT_EQ(SpritesOf(eImage_FridgeStates), (std::vector<Sprite>{{eImage_FridgeStates, c.iFrame, 1129, 1129}}))
            << c.iFood << (c.bSuperFridge ? " with the super fridge" : "");
        EXPECT_EQ(SpritesOf(eImage_Breads).size(), c.bBread ? 1u : 0u) << c.iFood;
        EXPECT_EQ(SpritesOf(eImage_Cans).size(), c.bCans ? 1u : 0u) << c.iFood;
        CEnvironment::StopState(eHouseState_FridgeOpen);
        EXPECT_TRUE(SpritesOf(eImage_FridgeStates).empty()) << "a closed fridge shows nothing";
    }
    Food(1000);
    CHouseOverlay::Rebuild();
    EXPECT_EQ(SpritesOf(eImage_Breads), (std::vector<Sprite>{{eImage_Breads, 0, 1239, 1090}}));
    EXPECT_EQ(SpritesOf(eImage_Cans), (std::vector<Sprite>{{eImage_Cans, 0, 1126, 1117}}));
}

// A bought expansion keeps its unfinished picture while it is being built;
// the last one built completes the achievement for all of them.
TEST_F(HouseOverlayTest, AnExpansionShowsUnfinishedUntilItIsBuilt)
{
    const std::vector<Sprite> westBedroom = {{eImage_DamageWestbedroom, 0, 318, 1052}};
    CInventory::MarkBought(227);
    CEnvironment::StartState(eHouseState_BuildingAux1);
    EXPECT_EQ(SpritesOf(eImage_DamageWestbedroom), westBedroom) << "bought, under construction";
    CEnvironment::StopState(eHouseState_BuildingAux1);
    EXPECT_TRUE(SpritesOf(eImage_DamageWestbedroom).empty()) << "built";
    CInventory::ReturnToStore(227);
    CHouseOverlay::Rebuild();
    EXPECT_EQ(SpritesOf(eImage_DamageWestbedroom), westBedroom) << "not owned";

    for (i32 iItem = 225; iItem <= 233; ++iItem)
        CInventory::MarkBought(iItem);
    CHouseOverlay::Rebuild();
    EXPECT_FALSE(CAchievement::IsComplete(static_cast<AchievementId>(57))) << "nine of ten";
    CInventory::MarkBought(234);
    CEnvironment::StartState(eHouseState_BuildingReardeck);
    EXPECT_FALSE(CAchievement::IsComplete(static_cast<AchievementId>(57))) << "the tenth is still being built";
    CEnvironment::StopState(eHouseState_BuildingReardeck);
    EXPECT_TRUE(CAchievement::IsComplete(static_cast<AchievementId>(57)));
    EXPECT_EQ(SpritesOf(eImage_FoundationBackporch).size(), 0u);
}

TEST_F(HouseOverlayTest, TheSockPileGrowsWithTheSockCount)
{
    const i32 cases[][2] = {{0, -1}, {1, 0},  {4, 0},  {5, 1},  {9, 1},  {10, 2}, {14, 2},
                            {15, 3}, {24, 3}, {25, 4}, {29, 4}, {30, 5}, {37, 5}, {-3, -1}};
    for (const auto& c : cases) {
        Socks(c[0]);
        CHouseOverlay::Rebuild();
        const std::vector<Sprite> expected =
            c[1] < 0 ? std::vector<Sprite>{} : std::vector<Sprite>{{eImage_SockPileStrip, c[1], 607, 1434}};
        EXPECT_EQ(SpritesOf(eImage_SockPileStrip), expected) << c[0] << " socks";
    }
}

// The doors are pictures of closed doors: drawn while their state is off.
// The second bathroom's door only once that bathroom is owned.
TEST_F(HouseOverlayTest, TheDoorsShowClosedWhileTheirStateIsOff)
{
    const std::vector<Sprite> door59 = {{eImage_ClosesDoorSE, 0, 607, 1463}};
    const std::vector<Sprite> door60 = {{eImage_ClosedDoorSW, 0, 1189, 281}};
    CHouseOverlay::Rebuild();
    EXPECT_EQ(SpritesOf(eImage_ClosesDoorSE), door59);
    EXPECT_TRUE(SpritesOf(eImage_ClosedDoorSW).empty()) << "no second bathroom";
    CEnvironment::StartState(eHouseState_ToiletDoorOpen);
    EXPECT_TRUE(SpritesOf(eImage_ClosesDoorSE).empty()) << "open";
    CEnvironment::StopState(eHouseState_ToiletDoorOpen);
    EXPECT_EQ(SpritesOf(eImage_ClosesDoorSE), door59);

    CInventory::MarkBought(230);
    CHouseOverlay::Rebuild();
    EXPECT_EQ(SpritesOf(eImage_ClosedDoorSW), door60);
    CEnvironment::StartState(eHouseState_Toilet2DoorOpen);
    EXPECT_TRUE(SpritesOf(eImage_ClosedDoorSW).empty());
}

// Groceries fill the counter slot by slot and go the last one first; the
// counter shows them only while the groceries' state is on.
TEST_F(HouseOverlayTest, TheGroceriesFillAndEmptyTheCounter)
{
    const Sprite slot[] = {{eImage_InventoryItems, 17, 1260, 1208},
                           {eImage_InventoryItems, 23, 1251, 1214},
                           {eImage_InventoryItems, 31, 1244, 1220},
                           {eImage_InventoryItems, 40, 1235, 1227}};
    CEnvironment::StartGroceryState(CEnvironment::c_iGroceries, 17);
    EXPECT_EQ(SpritesOf(eImage_InventoryItems), (std::vector<Sprite>{slot[0]}));
    CEnvironment::StartGroceryState(CEnvironment::c_iGroceries, 23);
    CEnvironment::StartGroceryState(CEnvironment::c_iGroceries, 31);
    CEnvironment::StartGroceryState(CEnvironment::c_iGroceries, 40);
    CEnvironment::StartGroceryState(CEnvironment::c_iGroceries, 50); // no slot left
    EXPECT_EQ(SpritesOf(eImage_InventoryItems), (std::vector<Sprite>{slot[0], slot[1], slot[2], slot[3]}));

    CEnvironment::StopState(CEnvironment::c_iGroceries);
    EXPECT_TRUE(SpritesOf(eImage_InventoryItems).empty()) << "the state is off";
    CEnvironment::StartGroceryState(CEnvironment::c_iGroceries, 9);
    Sprite refilled = slot[3];
    refilled.iFrame = 9;
    EXPECT_EQ(SpritesOf(eImage_InventoryItems), (std::vector<Sprite>{slot[0], slot[1], slot[2], refilled}))
        << "the last slot was emptied and takes the new groceries";
}

// The pictures worked out from more than their state: the petals where they
// were strewn, the curtain in the bathroom's style, the puddle of two
// states, and the lights of state 22 (two pictures of one state).
TEST_F(HouseOverlayTest, StatePicturesTakeTheirPlaceAndLookFromTheHouse)
{
    CEnvironment::StartState(eHouseState_RosePetalsOnBed);
    EXPECT_EQ(SpritesOf(eImage_RosepetalsOnBed), (std::vector<Sprite>{{eImage_RosepetalsOnBed, 0, -1, -1}}))
        << "never strewn";
    CEnvironment::SetStateValue(13, ((i64)777 << 32) | 1234);
    CHouseOverlay::Rebuild();
    EXPECT_EQ(SpritesOf(eImage_RosepetalsOnBed), (std::vector<Sprite>{{eImage_RosepetalsOnBed, 0, 1234, 777}}));

    CEnvironment::StartState(eHouseState_ShowerRunning);
    EXPECT_EQ(SpritesOf(eImage_CurtainClosedSouthb), (std::vector<Sprite>{{eImage_CurtainClosedSouthb, 0, 807, 1540}}));
    CInventory::MarkBought(282);
    CHouseOverlay::Rebuild();
    EXPECT_TRUE(SpritesOf(eImage_CurtainClosedSouthb).empty());
    EXPECT_EQ(SpritesOf(eImage_ShowerCurtainClosedBrown),
              (std::vector<Sprite>{{eImage_ShowerCurtainClosedBrown, 0, 807, 1540}}));
    EXPECT_EQ(SpritesOf(eImage_SWBathroomBrown), (std::vector<Sprite>{{eImage_SWBathroomBrown, 0, 563, 1288}}));

    for (i32 iState : {28, 29}) {
        CEnvironment::Reset();
        CEnvironment::StartState(static_cast<HouseStateId>(iState));
        EXPECT_EQ(SpritesOf(eImage_Puddles), (std::vector<Sprite>{{eImage_Puddles, 0, 748, 1428}})) << iState;
    }
    CEnvironment::StartState(eHouseState_LaundryRunning);
    EXPECT_EQ(SpritesOf(eImage_GreenLight),
              (std::vector<Sprite>{{eImage_GreenLight, 0, 532, 949}, {eImage_GreenLight, 0, 500, 977}}));
}

// Every rule firing at once: the rules in their order (the styles first,
// the object states last) and a layout that allocates nothing.
TEST_F(HouseOverlayTest, EveryRuleAtOnceInOrderWithoutAllocating)
{
    OverlayHouse::EveryRuleFiring();
    const i32 iBefore = CHouseOverlay::GetRebuildCount();
    {
        AllocationCounter counter;
        CHouseOverlay::Rebuild();
        EXPECT_EQ(counter.Count(), 0);
    }
    EXPECT_EQ(CHouseOverlay::GetRebuildCount(), iBefore + 1);
    const i32 n = CHouseOverlay::GetSpriteCount();
    ASSERT_GT(n, 100);
    EXPECT_EQ(CHouseOverlay::GetSprite(0).iImage, eImage_SWBathroomBlueMarble);
    EXPECT_EQ(CHouseOverlay::GetSprite(3).iImage, eImage_BeigeWorkshop);
    EXPECT_EQ(CHouseOverlay::GetSprite(4).iImage, eImage_DamageLivingroom) << "every expansion is being built";
    EXPECT_EQ(CHouseOverlay::GetSprite(14).iImage, eImage_SockPileStrip);
    EXPECT_EQ(CHouseOverlay::GetSprite(15).iImage, eImage_Puddles);
    EXPECT_EQ(CHouseOverlay::GetSprite(n - 1).iImage, eImage_Carrying) << "state 84 comes last";
    EXPECT_EQ(CHouseOverlay::GetSprite(n - 1).iFrame, 51);
    for (i32 iImage : {eImage_2ndMoitorNW, eImage_Toolbox, eImage_KitchenGarbageFull, eImage_Breads,
                       eImage_ClosedDoorSW})
        EXPECT_EQ(SpritesOf(iImage).size(), 1u) << iImage;
    EXPECT_EQ(SpritesOf(eImage_SpeakerUpgrade).size(), 2u);
    EXPECT_EQ(SpritesOf(eImage_FancySpiceRackNE), (std::vector<Sprite>{{eImage_FancySpiceRackNE, 0, 1305, 1013}}))
        << "over the microwave";
    EXPECT_TRUE(SpritesOf(eImage_OldComputerNW).empty());
}
