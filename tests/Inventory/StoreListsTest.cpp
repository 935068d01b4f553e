// The store's categories: sorting by the generation that unlocks an item,
// the lists of late autumn and winter, the outfit offers, the daily sale and
// the flea market with their times.
#include "Inventory/FurnitureManager.h"
#include "InventoryFixture.h"
#include "core/vyoGameState.h"

#include <algorithm>

using Ids = std::vector<i32>;

TEST_F(InventoryTest, CategoriesOutsideTheStoreAreEmpty)
{
    for (i32 c : {-1, 25, 26, 1000, 16, 22, 23, 24}) {
        EXPECT_EQ(CInventory::GetCategorySize(c), 0) << c;
        EXPECT_EQ(CInventory::GetCategoryItem(c, 0), 0) << c;
    }
    EXPECT_EQ(CInventory::GetCategorySize(2), 78);
    EXPECT_EQ(CInventory::GetCategoryItem(2, 0), 507);
    EXPECT_EQ(CInventory::GetCategoryItem(2, 77), 433);
    EXPECT_EQ(CInventory::GetCategoryItem(2, 78), 0);
    EXPECT_EQ(CInventory::GetCategoryItem(2, -1), 0);
    EXPECT_EQ(Entries(20), (Ids{273, 275, 276, 278, 279, 277}));
}

TEST_F(InventoryTest, SortedListsPutWhatIsUnlockedFirst)
{
    SetGenerations(1);
    EXPECT_EQ(Entries(0), (Ids{499, 431, 491, 462, 464, 513, 430, 433, 501, 516, 480, 460, 500, 520, 432}));
    // The upgrades are sorted room by room.
    const Ids upgrades = Entries(1);
    EXPECT_EQ(Ids(upgrades.begin(), upgrades.begin() + 4), (Ids{240, 242, 237, 243}));
    EXPECT_EQ(CInventory::GetCategoryItem(1, 11), 252);
    // A new generation sorts the list again.
    SetGenerations(3);
    EXPECT_EQ(Entries(0), (Ids{480, 460, 499, 500, 430, 433, 431, 491, 462, 464, 501, 513, 516, 520, 432}));
    SetGenerations(0);
    EXPECT_EQ(Entries(21), (Ids{622, 572, 573, 574, 575, 576, 577, 578, 579, 581, 583, 580, 585}));
}

TEST_F(InventoryTest, SeasonListsFromDay325UntilAskedForEarlier)
{
    struct Sizes {
        i32 c4, c5, c7, c8, c10, c13;
    };
    auto sizes = [&] {
        return Sizes{CInventory::GetCategorySize(4), CInventory::GetCategorySize(5), CInventory::GetCategorySize(7),
                     CInventory::GetCategorySize(8), CInventory::GetCategorySize(10), CInventory::GetCategorySize(13)};
    };
    auto expect = [](const Sizes& s, bool bLong) {
        EXPECT_EQ(s.c4, bLong ? 110 : 88);
        EXPECT_EQ(s.c5, bLong ? 40 : 26);
        EXPECT_EQ(s.c7, bLong ? 33 : 21);
        EXPECT_EQ(s.c8, bLong ? 22 : 21);
        EXPECT_EQ(s.c10, bLong ? 79 : 56);
        EXPECT_EQ(s.c13, bLong ? 12 : 6);
    };
    ScriptedRandom random;
    random.SetFallback(0);

    // A run that saw day 324 keeps the everyday lists.
    m_time.SetUnix(NoonOfDay2026(324));
    expect(sizes(), false);
    m_time.SetUnix(NoonOfDay2026(325));
    expect(sizes(), false);

    // A run that starts on day 325 shows the season, the holiday outfits
    // first; one that began on day 364 keeps it into the new year until a
    // list is asked for, and that list alone goes back for good.
    CInventory::ResetRun();
    expect(sizes(), true);
    EXPECT_EQ(CInventory::GetCategoryItem(13, 0), 76);
    EXPECT_EQ(CInventory::GetCategoryItem(13, 6), 18);
    CInventory::ResetRun();
    m_time.SetUnix(NoonOfDay2026(364));
    expect(sizes(), true);
    m_time.SetUnix(NoonOfDay2026(365)); // day 0 of 2027
    EXPECT_EQ(CInventory::GetCategorySize(4), 88);
    m_time.SetUnix(NoonOfDay2026(365 + 330));
    EXPECT_EQ(CInventory::GetCategorySize(4), 88);
    EXPECT_EQ(CInventory::GetCategorySize(5), 40) << "a list not asked for before the season";
    EXPECT_EQ(CInventory::GetCategoryItem(4, 109), 0);
}

TEST_F(InventoryTest, OutfitOffersAreDrawnAgainAfterFourHours)
{
    NewGame({1, 2, 3, 4, 5, 0});
    EXPECT_EQ(CInventory::GetCategorySize(13), 6);
    m_time.AdvanceSeconds(14399);
    {
        ScriptedRandom none; // not due: no draw
        EXPECT_EQ(CInventory::GetCategorySize(13), 6);
    }
    m_time.AdvanceSeconds(1);
    ScriptedRandom random;
    for (int v : {31, 30, 11, 10, 5, 4})
        random.Push(v);
    CInventory::GetCategorySize(13);
    EXPECT_EQ(random.Asked(), (std::vector<int>{32, 32, 12, 12, 6, 6}));
    CInventory::MarkBought(20);
    EXPECT_EQ(CInventory::GetPurchasedOutfitLook(73), 49);
    CInventory::MarkBought(22);
    EXPECT_EQ(CInventory::GetPurchasedOutfitLook(74), 42);
}

TEST_F(InventoryTest, SaleShufflesTheCandidatesOncePerDay)
{
    SetGenerations(0);
    // How many candidates there are: each draw asks for that many.
    int n = 0;
    {
        ScriptedRandom counting;
        counting.SetFallback(0);
        m_time.AdvanceSeconds(2);
        CInventory::GetCategorySize(3);
        ASSERT_FALSE(counting.Asked().empty());
        n = (int)counting.Asked().size();
        for (int asked : counting.Asked())
            EXPECT_EQ(asked, n);
    }
    NewGame({0, 0, 0, 0, 0, 0});
    m_time.AdvanceSeconds(2);
    // The first three places swap with the last three; no other draw moves
    // anything. So the picks are the last three candidates, the highest ids
    // of the unlocked furniture the categories list: two soaps and the pink
    // rug.
    ScriptedRandom random;
    for (int p = 0; p < n; ++p)
        random.Push(p < 3 ? n - 1 - p : p, n);
    EXPECT_EQ(Entries(3), (Ids{745, 727, 726}));
    EXPECT_EQ(random.Remaining(), 0u);

    // Bought from the sale, a pick leaves it; the others move up.
    CInventory::MarkBought(727);
    EXPECT_EQ(Entries(3), (Ids{745, 726}));
    // Not again until a day has passed.
    m_time.AdvanceSeconds(86400);
    EXPECT_EQ(CInventory::GetCategorySize(3), 2);
    m_time.AdvanceSeconds(1);
    random.SetFallback(0);
    EXPECT_EQ(CInventory::GetCategorySize(3), 3);
    EXPECT_EQ(random.Asked().size(), (size_t)(2 * n));
}

TEST_F(InventoryTest, SaleTimeFromAnotherClockIsDueAtOnce)
{
    ScriptedRandom random;
    random.SetFallback(0);
    m_time.AdvanceSeconds(2);
    CInventory::GetCategorySize(3);
    const size_t uDraws = random.Asked().size();
    // A saved next sale two days ahead: the clock it came from ran further.
    u8 block[CInventory::c_uRecordSize];
    ASSERT_TRUE(CInventory::Save(block));
    const u32 uAhead = CGameClock::Now() + 2 * 86400;
    for (int i = 0; i < 4; ++i)
        block[1160 + i] = (u8)(uAhead >> (8 * i));
    ASSERT_TRUE(CInventory::Load(block));
    m_time.AdvanceSeconds(2);
    CInventory::GetCategorySize(3);
    EXPECT_EQ(random.Asked().size(), 2 * uDraws);
}

TEST_F(InventoryTest, FleaMarketTakesFiveOfWhatIsLeft)
{
    ScriptedRandom random;
    random.SetFallback(0);
    m_time.AdvanceSeconds(2);
    // Every candidate in order; with no draw moving anything the first five
    // are the picks, each with a single unit to sell.
    for (int p = 0; p < 36; ++p)
        random.Push(p, 36);
    EXPECT_EQ(Entries(15), (Ids{38, 12, 13, 14, 15}));
    for (i32 id : {38, 12, 64, 41})
        EXPECT_EQ(CInventory::GetStockLeft(id), 1) << id;

    // The certificate owned and the last towelette sold: two fewer.
    CInventory::MarkBought(266);
    CInventory::MarkBought(41);
    CInventory::MarkBought(38);
    EXPECT_EQ(CInventory::GetStockLeft(38), 0);
    EXPECT_EQ(Entries(15), (Ids{12, 13, 14, 15})) << "a pick bought leaves the market";
    m_time.AdvanceSeconds(21601);
    random.SetFallback(0);
    const size_t uBefore = random.Asked().size();
    EXPECT_EQ(CInventory::GetCategorySize(15), 5);
    ASSERT_EQ(random.Asked().size(), uBefore + 34);
    EXPECT_EQ(random.Asked().back(), 34);

    // The market's time is not saved: a restart opens a new one at once.
    m_time.AdvanceSeconds(5);
    CInventory::GetCategorySize(15);
    EXPECT_EQ(random.Asked().size(), uBefore + 34);
    CInventory::ResetRun();
    CInventory::GetCategorySize(15);
    EXPECT_EQ(random.Asked().size(), uBefore + 68);
}

TEST_F(InventoryTest, CategoryOfAnItem)
{
    const struct {
        i32 id, category;
    } cases[] = {{430, 0}, {507, 2}, {623, 4}, {512, 5}, {595, 6}, {734, 7}, {553, 8}, {445, 10}, {18, 13},
                 {4, 14}, {225, 17}, {268, 18}, {267, 19}, {273, 20}, {572, 21}, {671, 25}, {682, 25}, {0, 25}};
    for (const auto& c : cases)
        EXPECT_EQ(CInventory::GetCategoryOf(c.id), c.category) << c.id;
    EXPECT_TRUE(CInventory::IsInAnyCategory(745));
    EXPECT_FALSE(CInventory::IsInAnyCategory(572)) << "pets are sold in their own category";
    EXPECT_FALSE(CInventory::IsInAnyCategory(4));
    EXPECT_FALSE(CInventory::IsInAnyCategory(682)) << "winter decorations outside the season";
    m_time.SetUnix(NoonOfDay2026(340));
    EXPECT_TRUE(CInventory::IsInAnyCategory(682));
}
