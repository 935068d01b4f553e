// The inventory's block of the game record: its layout, what a save keeps
// and a load restores, and blocks whose counts and looks are out of range.
#include "InventoryFixture.h"
#include "core/vyoRecord.h"
#include "core/vyoSaveFile.h"

#include <algorithm>
#include <cstring>
#include <filesystem>

namespace {

u32 Word(const u8* p, u32 uOffset)
{
    return (u32)p[uOffset] | ((u32)p[uOffset + 1] << 8) | ((u32)p[uOffset + 2] << 16) | ((u32)p[uOffset + 3] << 24);
}

void PutWord(u8* p, u32 uOffset, u32 v)
{
    for (int i = 0; i < 4; ++i)
        p[uOffset + i] = (u8)(v >> (8 * i));
}

} // namespace

TEST(InventoryRecordLayout, FieldsLieAtTheirOffsets)
{
    const struct {
        const char* name;
        u32 offset;
    } want[] = {
        {"stockLeft", 0},        {"owned", 900},         {"pad", 1105},       {"boysOffers", 1108},
        {"girlsOffers", 1120},   {"boysLook", 1132},     {"girlsLook", 1136}, {"nextOutfitRefresh", 1140},
        {"salePicks", 1144},     {"saleCount", 1156},    {"nextSale", 1160},  {"fleaPicks", 1164},
        {"fleaCount", 1184},
    };
    ASSERT_EQ(Inventory_c_uNumFields, std::size(want));
    for (size_t i = 0; i < Inventory_c_uNumFields; ++i) {
        EXPECT_STREQ(Inventory_c_fields[i].szName, want[i].name);
        EXPECT_EQ(RecordFileOffset(Inventory_c_fields, Inventory_c_uNumFields, i), want[i].offset) << want[i].name;
        EXPECT_EQ(Inventory_c_fields[i].uOffset, want[i].offset) << "the same in memory: " << want[i].name;
    }
    EXPECT_EQ(RecordFileSize(Inventory_c_fields, Inventory_c_uNumFields) + 4, CInventory::c_uRecordSize);
}

TEST_F(InventoryTest, SaveAndLoadKeepTheStoreButNotTheRunsOwnUnits)
{
    NewGame({1, 2, 3, 4, 5, 0});
    CInventory::MarkBought(3);
    CInventory::MarkBought(225);
    CInventory::MarkBought(1);
    CInventory::MarkBought(19);
    u8 block[CInventory::c_uRecordSize];
    std::memset(block, 0xAB, sizeof block);
    ASSERT_TRUE(CInventory::Save(block));
    EXPECT_EQ(Word(block, 1188), 0u) << "the flea market's time is not written";
    EXPECT_EQ(block[1105] | block[1106] | block[1107], 0);
    EXPECT_EQ(Word(block, 4 * 3), 0u);
    EXPECT_EQ(Word(block, 4 * 4), 0xFFFFFFFFu);
    EXPECT_EQ(block[900], 1);
    EXPECT_EQ(Word(block, 1132), 35u);

    // Loaded and saved again, the block comes back as it was.
    ASSERT_TRUE(CInventory::Load(block));
    u8 again[CInventory::c_uRecordSize];
    ASSERT_TRUE(CInventory::Save(again));
    EXPECT_EQ(std::memcmp(block, again, sizeof block), 0);
    EXPECT_EQ(CInventory::GetStockLeft(3), 0);
    EXPECT_EQ(CInventory::GetStockLeft(1), 9999);
    EXPECT_TRUE(CInventory::IsOwned(225));
    EXPECT_EQ(CInventory::GetPurchasedOutfitLook(73), 35);

    // The flea market gives an unlimited item a single unit for this run;
    // a load keeps it, whatever the block says. It opens on the game's
    // elapsed time, so the test sets a game a day old itself.
    {
        FakeTime time(NoonOfDay2026(100));
        vyoSaveFile::ResetHeader(NoonOfDay2026(99));
        ScriptedRandom random;
        random.SetFallback(0);
        CInventory::GetCategorySize(15);
    }
    ASSERT_EQ(CInventory::GetStockLeft(12), 1);
    PutWord(block, 4 * 12, 7);
    ASSERT_TRUE(CInventory::Load(block));
    EXPECT_EQ(CInventory::GetStockLeft(12), 1);
}

// A block whose counts or looks are out of range loads repaired, with one
// line in the log: a count beyond its picks would be read past them.
TEST_F(InventoryTest, OutOfRangeBlockIsRepairedOnLoad)
{
    const u32 uNotDue = CGameClock::Now() + 1000;
    const struct Case {
        const char* what;
        u32 offset, value;
        i32 saleCount, fleaCount, boysLook, girlsLook;
    } cases[] = {
        {"sale count above 3", 1156, 4, 3, 0, 0, 0},
        {"sale count far above 3", 1156, 0x7FFFFFFF, 3, 0, 0, 0},
        {"negative sale count", 1156, (u32)-1, 0, 0, 0, 0},
        {"flea count above 5", 1184, 6, 0, 5, 0, 0},
        {"negative flea count", 1184, (u32)-100, 0, 0, 0, 0},
        {"boys' look above 52", 1132, 53, 0, 0, 0, 0},
        {"girls' look below 0", 1136, (u32)-1, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        vyoLog::Destroy();
        NewGame({0, 0, 0, 0, 0, 0});
        u8 block[CInventory::c_uRecordSize];
        ASSERT_TRUE(CInventory::Save(block));
        PutWord(block, 1160, uNotDue);
        PutWord(block, c.offset, c.value);
        ASSERT_TRUE(CInventory::Load(block));
        EXPECT_EQ(CInventory::GetCategorySize(3), c.saleCount);
        {
            // The flea market is kept for the run; a draw here would hide the
            // loaded count.
            u8 now[CInventory::c_uRecordSize];
            ASSERT_TRUE(CInventory::Save(now));
            EXPECT_EQ((i32)Word(now, 1184), c.fleaCount);
        }
        for (i32 i = 0; i < 8; ++i)
            EXPECT_EQ(CInventory::GetCategoryItem(3, i), 0) << "no pick was saved";
        EXPECT_EQ(CInventory::GetPurchasedOutfitLook(73), c.boysLook);
        EXPECT_EQ(CInventory::GetPurchasedOutfitLook(74), c.girlsLook);
        const std::string log = Log();
        EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
        EXPECT_NE(log.find("Inventory block"), std::string::npos) << log;
    }
}

TEST_F(InventoryTest, OutOfRangePicksOffersAndStockAreRepaired)
{
    u8 block[CInventory::c_uRecordSize];
    ASSERT_TRUE(CInventory::Save(block));
    PutWord(block, 1160, CGameClock::Now() + 1000);
    PutWord(block, 1144, 12);          // a sale pick that is no furniture
    PutWord(block, 1148, 430);
    PutWord(block, 1156, 2);
    PutWord(block, 1108 + 8, 99);      // the dearest boys' offer
    PutWord(block, 4 * 3, (u32)-1);    // the ball made unlimited
    block[900 + 10] = 7;               // an owned flag that is no flag
    ASSERT_TRUE(CInventory::Load(block));
    EXPECT_EQ(CInventory::GetCategoryItem(3, 0), 0);
    EXPECT_EQ(CInventory::GetCategoryItem(3, 1), 430);
    EXPECT_EQ(CInventory::GetStockLeft(3), 0);
    EXPECT_TRUE(CInventory::IsOwned(235));
    {
        ScriptedRandom none;
        CInventory::MarkBought(20);
    }
    EXPECT_EQ(CInventory::GetPurchasedOutfitLook(73), 44) << "the dearest tier's first look";
    const std::string log = Log();
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;

    // A good block logs nothing.
    std::filesystem::remove(m_folders.Documents() + "/vyoLog.txt");
    ASSERT_TRUE(CInventory::Save(block));
    ASSERT_TRUE(CInventory::Load(block));
    EXPECT_EQ(Log(), "");
}
