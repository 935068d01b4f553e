// The item catalogue: prices, stock, what is owned, remodels, adoption, the
// outfits and the texts and names of items.
#include "Game/theGameState.h"
#include "Inventory/FurnitureManager.h"
#include "InventoryFixture.h"
#include <algorithm>

TEST_F(InventoryTest, Prices)
{
    const struct {
        i32 id, price;
    } cases[] = {
        {31, 68},      // medicine at a quarter, rounded down
        {24, 6},       {33, 123}, {32, 625},
        {23, 1500},    {4, 20},   {1, 0},     {274, -3000}, {280, 2200}, {294, 1675},
        {430, 650},    {486, 14150}, {572, 350},
        {0, 0},        {81, 0},   {295, 0},   {746, 0},     {-1, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CInventory::GetPrice(c.id), c.price) << c.id;
}

TEST_F(InventoryTest, StockLeftAndOneTimePurchases)
{
    const struct {
        i32 id, stock;
    } fresh[] = {{1, 10000}, {3, 1}, {4, -1}, {41, 1}, {81, 0}, {225, 1}, {267, 1}, {429, 1}, {0, 1}, {430, 1}, {800, 1}};
    for (const auto& c : fresh)
        EXPECT_EQ(CInventory::GetStockLeft(c.id), c.stock) << c.id;

    // A limited consumable runs out and stays out; one unit comes back.
    CInventory::MarkBought(3);
    EXPECT_EQ(CInventory::GetStockLeft(3), 0);
    CInventory::MarkBought(3);
    EXPECT_EQ(CInventory::GetStockLeft(3), 0);
    CInventory::ReturnToStore(3);
    EXPECT_EQ(CInventory::GetStockLeft(3), 1);
    // The gloves count down; unlimited stays unlimited both ways.
    CInventory::MarkBought(1);
    EXPECT_EQ(CInventory::GetStockLeft(1), 9999);
    CInventory::MarkBought(4);
    CInventory::ReturnToStore(4);
    EXPECT_EQ(CInventory::GetStockLeft(4), -1);

    // One-time items are owned once bought; services keep no flag.
    CInventory::MarkBought(225);
    EXPECT_TRUE(CInventory::IsOwned(225));
    EXPECT_EQ(CInventory::GetStockLeft(225), 0);
    CInventory::MarkBought(267);
    EXPECT_FALSE(CInventory::IsOwned(267));
    CInventory::ReturnToStore(225);
    EXPECT_FALSE(CInventory::IsOwned(225));
    for (i32 id : {0, -3, 430, 9999})
        CInventory::MarkBought(id); // changes nothing, and does not crash
    EXPECT_EQ(CInventory::GetStockLeft(3), 1);
}

TEST_F(InventoryTest, OneRemodelPerRoomAndRemodelsBoughtBeforeAreFree)
{
    CInventory::MarkBought(284); // pink bathroom
    CInventory::MarkBought(286); // country kitchen
    EXPECT_TRUE(CInventory::IsOwned(284));
    EXPECT_EQ(CInventory::GetPrice(284), 0);
    EXPECT_EQ(CInventory::GetPrice(280), 2200);

    CInventory::MarkBought(280); // blue bathroom
    EXPECT_TRUE(CInventory::IsOwned(280));
    EXPECT_FALSE(CInventory::IsOwned(284));
    EXPECT_EQ(CInventory::GetPrice(284), 0);
    EXPECT_EQ(CInventory::GetPrice(280), 0);
    EXPECT_TRUE(CInventory::IsOwned(286)) << "another room keeps its remodel";
    EXPECT_EQ(CInventory::GetPrice(285), 1850);

    CInventory::MarkBought(284);
    EXPECT_TRUE(CInventory::IsOwned(284));
    EXPECT_FALSE(CInventory::IsOwned(280));
    // The marks lie in the bytes of unused ids; those never count as owned
    // items of their own in any list.
    EXPECT_EQ(CInventory::GetCategoryOf(380), CInventory::c_iNoCategory);
}

TEST_F(InventoryTest, AdoptionNeedsAChildPlace)
{
    const struct {
        i32 children;
        bool owned;
        i32 stock;
    } cases[] = {{0, false, 1}, {5, false, 1}, {6, false, 0}, {7, false, 0}, {0, true, 0}, {6, true, 0}};
    for (const auto& c : cases) {
        FamilyTreeSetup::Make(1, c.children);
        // Adoption is a service: buying it keeps no flag, so owning is set
        // through the saved block.
        u8 block[CInventory::c_uRecordSize];
        ASSERT_TRUE(CInventory::Save(block));
        block[900 + 276 - 225] = c.owned ? 1 : 0;
        ASSERT_TRUE(CInventory::Load(block));
        EXPECT_EQ(CInventory::GetStockLeft(276), c.stock) << c.children << " children, owned " << c.owned;
    }
}

TEST_F(InventoryTest, Ownership)
{
    // Furniture counts as owned only once it stands in the house.
    CInventory::MarkBought(430);
    EXPECT_FALSE(CInventory::IsOwned(430));
    // The services judged by a selected villager count as not done.
    for (i32 id : {268, 269, 270, 271})
        EXPECT_FALSE(CInventory::IsOwned(id)) << id;
    // The anti-spam software is installed by a game flag, not bought.
    EXPECT_FALSE(CInventory::IsOwned(51));
    theGameState* pState = theGameState::Instance();
    pState->Flag(eGameFlag_AntiSpam).set = 1;
    EXPECT_TRUE(CInventory::IsOwned(51));
    theGameState::Destroy();
    EXPECT_FALSE(CInventory::IsOwned(52));
}

TEST_F(InventoryTest, FirstBedroomIsReported)
{
    auto Reported = [this] {
        const std::vector<std::string> names = m_clients.EventNames();
        return std::count(names.begin(), names.end(), "bedroom1complete");
    };
    CInventory::MarkBought(227);
    EXPECT_EQ(Reported(), 0);
    CInventory::MarkBought(228);
    EXPECT_EQ(Reported(), 1);
    EXPECT_TRUE(CInventory::IsOwned(228));
}

TEST_F(InventoryTest, LocksFollowTheFamilyTree)
{
    const struct {
        i32 id, level;
    } cases[] = {{19, 2}, {20, 4}, {4, 0}, {231, 5}, {280, 4}, {486, 4}, {595, 9}, {0, 0}, {800, 0}};
    for (i32 generations : {0, 2, 4, 9}) {
        SetGenerations(generations);
        for (const auto& c : cases) {
            EXPECT_EQ(CInventory::GetUnlockGeneration(c.id), c.level) << c.id;
            EXPECT_EQ(CInventory::IsLocked(c.id), generations < c.level) << c.id << " at " << generations;
        }
    }
}

TEST_F(InventoryTest, OutfitOffersAndTheLooksBought)
{
    // Cheapest 5 and 7, middle 32 + 3 and 32 + 11, dearest 44 + 2 and 44 + 4.
    NewGame({5, 7, 3, 11, 2, 4});
    EXPECT_EQ(CInventory::GetPurchasedOutfitLook(73), 5) << "a new game wears the first offers";
    EXPECT_EQ(CInventory::GetPurchasedOutfitLook(74), 7);
    EXPECT_EQ(CInventory::GetNameTextId(73), 970);

    const struct {
        i32 bought, wardrobe, look, nameText;
    } cases[] = {
        {19, 73, 35, 971}, {23, 74, 48, 976}, {20, 73, 46, 972}, {21, 74, 7, 974},
        {76, 73, 51, 978}, {80, 74, 52, 979}, {75, 73, 50, 978}, {18, 73, 5, 970},
    };
    for (const auto& c : cases) {
        CInventory::MarkBought(c.bought);
        EXPECT_EQ(CInventory::GetPurchasedOutfitLook(c.wardrobe), c.look) << c.bought;
        EXPECT_EQ(CInventory::GetNameTextId(c.wardrobe), c.nameText) << c.bought;
    }
    EXPECT_EQ(CInventory::GetPurchasedOutfitLook(12), 0);
    // The wardrobe's name text lasts the run, not a restart.
    CInventory::MarkBought(22);
    EXPECT_EQ(CInventory::GetNameTextId(74), 975);
    CInventory::ResetRun();
    EXPECT_EQ(CInventory::GetNameTextId(74), 974);
}

TEST_F(InventoryTest, NamesTextsAndSmallColumns)
{
    const struct {
        i32 id;
        const char* name;
        i32 nameText, descText, units;
        bool repair;
    } cases[] = {
        {1, "RewardSpray", 930, 0, -1, false},
        {3, "Ball", 932, 933, -1, false},
        {19, "BoysOutfit2", 971, 973, 1, false},
        {78, "GirlsHolidayOutfit1", 979, 977, 1, false},
        {74, "PurchasedGirlsOutfit", 974, 974, 1, false},
        {46, "ChairRepairKit", 1016, 1017, 1, true},
        {51, "AntiSpamSoftware", 1026, 1027, 1, true},
        {63, "WeedBomb", 1052, 1053, 1, true},
        {64, "MagicBarker", 1054, 1055, 1, false},
        {81, "FutureToolItem7", 0, 0, 0, false},
        {224, "FutureToolItem150", 0, 0, 0, false},
        {294, "Checkered_workshop", 1264, 1265, 1, false},
        {295, "None", 0, 0, 0, false},
        {430, "BBQPair", 1280, 1281, 0, false},
        {0, "", 0, 0, 0, false},
        {746, "", 0, 0, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_STREQ(CInventory::GetItemName(c.id), c.name);
        EXPECT_EQ(CInventory::GetNameTextId(c.id), c.nameText);
        EXPECT_EQ(CInventory::GetDescTextId(c.id), c.descText);
        EXPECT_EQ(CInventory::GetPurchaseQuantity(c.id), c.units);
        EXPECT_EQ(CInventory::IsRepairItem(c.id), c.repair);
    }
    const struct {
        const char* name;
        i32 id;
    } names[] = {{"Ball", 3}, {"Turtle", 72}, {"Kitten", 572}, {"None", 295}, {"ball", 0}, {"", 0}, {nullptr, 0}};
    for (const auto& n : names)
        EXPECT_EQ(CInventory::GetIdByName(n.name), n.id) << (n.name ? n.name : "(null)");
    EXPECT_EQ(CInventory::GetIconFrame(5, 100), 108);
    EXPECT_EQ(CInventory::GetIconFrame(225, 100), 0);
}
