#include "Game/RecordBlocks.h"
#include "Game/Bank.h"
#include "Game/FoodSupply.h"
#include "Game/GameClock.h"
#include "Game/GameStats.h"
#include "Inventory/Inventory.h"
#include "Inventory/RoomUpgrades.h"
#include <cstring>

namespace {

// A block whose owner is not built yet: its bytes are kept as loaded.
template <u32 Offset, u32 Size>
struct KeptBlock {
    static inline u8 s_bytes[Size] = {};
    static void Reset() { std::memset(s_bytes, 0, Size); }
    static bool Load(const u8* pIn)
    {
        std::memcpy(s_bytes, pIn, Size);
        return true;
    }
    static bool Save(u8* pOut)
    {
        std::memcpy(pOut, s_bytes, Size);
        return true;
    }
};

#define KEPT(name, offset, size) \
    {name, offset, size, KeptBlock<offset, size>::Reset, nullptr, KeptBlock<offset, size>::Load, KeptBlock<offset, size>::Save}

void ResetClock() { CGameClock::Init(CGameClock::c_iNormalSpeed); }
void ResetFood() { CFoodSupply::Reset(false); }

const RecordBlock c_blocks[eBlock_NumberOf] = {
    KEPT("achievements", eRecord_Achievements, 3516),
    KEPT("collectables", eRecord_Collectables, 2152),
    KEPT("family news", eRecord_FamilyNews, 180),
    KEPT("family tree", eRecord_FamilyTree, 52084),
    {"food", eRecord_Food, CFoodSupply::c_uRecordSize, ResetFood, nullptr, CFoodSupply::Load, CFoodSupply::Save},
    KEPT("furniture", eRecord_Furniture, 32772),
    {"statistics", eRecord_Statistics, CGameStats::c_uRecordSize, CGameStats::Reset, nullptr, CGameStats::Load, CGameStats::Save},
    {"clock", eRecord_Clock, CGameClock::c_uRecordSize, ResetClock, nullptr, CGameClock::Load, CGameClock::Save},
    {"inventory", eRecord_Inventory, CInventory::c_uRecordSize, CInventory::Reset, nullptr, CInventory::Load, CInventory::Save},
    {"bank", eRecord_Bank, CBank::c_uRecordSize, CBank::Reset, nullptr, CBank::Load, CBank::Save},
    {"room upgrades", eRecord_RoomUpgrades, CRoomUpgrades::c_uRecordSize, CRoomUpgrades::Reset, nullptr, CRoomUpgrades::Load,
     CRoomUpgrades::Save},
    KEPT("item bar", eRecord_ItemBar, 64),
    KEPT("tutorial tips", eRecord_TutorialTips, 1732),
    KEPT("pets", eRecord_Pets, 720),
    KEPT("villagers", eRecord_Villagers, 59400),
};

} // namespace

const RecordBlock& GetRecordBlock(eRecordBlock eBlock) { return c_blocks[eBlock]; }

const eRecordBlock RecordBlocks_c_saveOrder[eBlock_NumberOf] = {
    eBlock_Achievements, eBlock_Collectables, eBlock_FamilyNews, eBlock_FamilyTree, eBlock_Food,
    eBlock_Furniture, eBlock_Statistics, eBlock_Clock, eBlock_Inventory, eBlock_Bank,
    eBlock_RoomUpgrades, eBlock_ItemBar, eBlock_TutorialTips, eBlock_Pets, eBlock_Villagers,
};

const eRecordBlock RecordBlocks_c_loadOrder[eBlock_NumberOf - 1] = {
    eBlock_Clock, eBlock_Achievements, eBlock_FamilyNews, eBlock_FamilyTree, eBlock_Food,
    eBlock_Statistics, eBlock_Inventory, eBlock_Collectables, eBlock_Bank, eBlock_RoomUpgrades,
    eBlock_ItemBar, eBlock_TutorialTips, eBlock_Pets, eBlock_Villagers,
};
