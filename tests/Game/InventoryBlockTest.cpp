// A saved game whose inventory and room-upgrade blocks are out of range
// loads: the inventory is repaired with one line in the log, the room
// upgrades are never read, and every other block comes back.
#include "Game/Bank.h"
#include "GameStateFixture.h"
#include "Inventory/Inventory.h"
#include "Inventory/RoomUpgrades.h"
#include "core/vyoLog.h"
#include "support/ScriptedRandom.h"

#include <algorithm>

TEST_F(GameStateTest, OutOfRangeInventoryAndRoomUpgradeBlocksLoad)
{
    ScriptedRandom random;
    random.SetFallback(0);
    StartGameInProgress();
    CBank::SetBalance(321);
    CInventory::MarkBought(225);
    ASSERT_TRUE(m_pState->SaveAll());
    for (u32 i = 0; i < 4; ++i) {
        PatchPayload(1, eRecord_Inventory + 1156 + i, 0xFF); // sale count -1
        PatchPayload(1, eRecord_Inventory + 1184 + i, i == 0 ? 0x40 : 0); // flea count 64
        PatchPayload(1, eRecord_Inventory + 1132 + i, 0x7F); // boys' look
    }
    for (u32 i = 0; i < 12; ++i)
        PatchPayload(1, eRecord_RoomUpgrades + i, 0xFF);
    vyoLog::Destroy();
    CBank::SetBalance(0);

    ASSERT_TRUE(m_pState->Load(1));
    EXPECT_EQ(CBank::GetBalance(), 321.0);
    EXPECT_TRUE(CInventory::IsOwned(225));
    EXPECT_EQ(CInventory::GetPurchasedOutfitLook(73), 0);
    u8 block[CInventory::c_uRecordSize];
    ASSERT_TRUE(CInventory::Save(block));
    EXPECT_EQ(block[1156], 0);
    EXPECT_EQ(block[1184], 5);
    vyoLog::Destroy();
    const std::string log = m_folders.ReadFile("vyoLog.txt");
    size_t n = 0;
    for (size_t at = log.find("Inventory block"); at != std::string::npos; at = log.find("Inventory block", at + 1))
        ++n;
    EXPECT_EQ(n, 1u) << log;
}
