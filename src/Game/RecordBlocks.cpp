/*
 * Ties each block of the game record to the functions that reset, check, load and save it. A table
 * indexed by eRecordBlock holds one row per block, and two lists give the orders for saving and
 * loading. Rows come in three kinds: owners with their own functions, blocks held as plain bytes,
 * and owners that save nothing and are merely reset. Code that goes through the table can treat
 * them all alike, as each row has the same function types.
 */
#include "Game/RecordBlocks.h"
#include "Achievements/Achievement.h"
#include "Collectables/CollectableItem.h"
#include "Collectables/CollectableItemState.h"
#include "Game/Bank.h"
#include "Game/FoodSupply.h"
#include "Game/GameClock.h"
#include "Game/GameStats.h"
#include "Game/KeptBlockChecks.h"
#include "Villagers/FamilyTree.h"
#include "Villagers/VillagerManager.h"
#include "House/Daylight.h"
#include "House/Environment.h"
#include "House/Weather.h"
#include "Inventory/FurnitureManager.h"
#include "Inventory/Inventory.h"
#include "Inventory/ItemToolbar.h"
#include "Inventory/RoomUpgrades.h"
#include "NPC/PetManager.h"
#include "TutorialTips/TutorialTip.h"
#include <cstring>

namespace {

// A block whose owner is not built yet: its bytes are kept as loaded.
template <u32 Offset, u32 Size>
struct KeptBlock {
    // Each pair of offset and size makes its own struct and so its own buffer; two rows with the
    // same pair would share one.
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

// Bakes the block id into the function, because the table's Check pointer takes the bytes alone.
template <eRecordBlock Block>
bool CheckKept(const u8* pIn)
{
    return CheckKeptBlock(Block, pIn);
}

// Offset and size go both into the row and into KeptBlock, so the copied length is the same as the
// size the row states.
#define KEPT(name, block, offset, size) \
    {name, offset, size, KeptBlock<offset, size>::Reset, CheckKept<block>, KeptBlock<offset, size>::Load, KeptBlock<offset, size>::Save}

// The table's Reset takes no arguments, so these two wrappers supply the values a new game starts
// with.
void ResetClock() { CGameClock::Init(CGameClock::c_iNormalSpeed); }
void ResetFood() { CFoodSupply::Reset(false); }

// Owners whose state belongs to one game but is not saved keep no bytes:
// there is nothing to refuse or write, and a load starts them as a new game
// does (the forced day is set against the game clock, which starts again;
// no weather and no house state is carried from one game into another).
bool AcceptNothingSaved(const u8*) { return true; }
bool SaveNothing(u8*) { return true; }
// Turns a reset function into one with the signature of Load. It reads nothing from its input and
// reports success every time.
template <void (*Reset)()>
bool ResetOnLoad(const u8*)
{
    Reset();
    return true;
}
// The size is 0, so the offset only fills the field; none of these functions touches the bytes it
// points to.
#define UNSAVED(name, reset) {name, eRecord_GameWide, 0, reset, AcceptNothingSaved, ResetOnLoad<reset>, SaveNothing}

// GetRecordBlock uses the enum value as the index, so the rows must stand in the order of
// eRecordBlock. The compiler doesn't check this: a swapped pair would load one owner from
// another's bytes, and a row left out at the end would have null functions. Inventory, room
// upgrades, item bar and villagers load and save through their owners but are checked by the rules
// for kept blocks.
const RecordBlock c_blocks[eBlock_NumberOf] = {
    {"achievements", eRecord_Achievements, CAchievement::c_uBlockSize, CAchievement::Reset, CAchievement::Check,
     CAchievement::Load, CAchievement::Save},
    {"collectables", eRecord_Collectables, CollectableItem_c_uBlockSize, CCollectableItem::Reset, CCollectableItem::Check,
     CCollectableItem::Load, CCollectableItem::Save},
    KEPT("family news", eBlock_FamilyNews, eRecord_FamilyNews, 180),
    {"family tree", eRecord_FamilyTree, CFamilyTree::c_uBlockSize, CFamilyTree::Clear, CFamilyTree::Check, CFamilyTree::Load, CFamilyTree::Save},
    {"food", eRecord_Food, CFoodSupply::c_uRecordSize, ResetFood, CFoodSupply::Check, CFoodSupply::Load, CFoodSupply::Save},
    {"furniture", eRecord_Furniture, CFurnitureManager::c_uBlockSize, CFurnitureManager::Reset, CFurnitureManager::Check,
     CFurnitureManager::Load, CFurnitureManager::Save},
    {"statistics", eRecord_Statistics, CGameStats::c_uRecordSize, CGameStats::Reset, CGameStats::Check, CGameStats::Load, CGameStats::Save},
    {"clock", eRecord_Clock, CGameClock::c_uRecordSize, ResetClock, CGameClock::Check, CGameClock::Load, CGameClock::Save},
    {"inventory", eRecord_Inventory, CInventory::c_uRecordSize, CInventory::Reset, CheckKept<eBlock_Inventory>, CInventory::Load,
     CInventory::Save},
    {"bank", eRecord_Bank, CBank::c_uRecordSize, CBank::Reset, CBank::Check, CBank::Load, CBank::Save},
    {"room upgrades", eRecord_RoomUpgrades, CRoomUpgrades::c_uRecordSize, CRoomUpgrades::Reset, CheckKept<eBlock_RoomUpgrades>,
     CRoomUpgrades::Load, CRoomUpgrades::Save},
    {"item bar", eRecord_ItemBar, CItemToolbar::c_uRecordSize, CItemToolbar::Reset, CheckKept<eBlock_ItemBar>,
     CItemToolbar::Load, CItemToolbar::Save},
    {"tutorial tips", eRecord_TutorialTips, CTutorialTip::c_uBlockSize, CTutorialTip::Reset, CTutorialTip::Check,
     CTutorialTip::Load, CTutorialTip::Save},
    {"pets", eRecord_Pets, CPetManager::c_uBlockSize, CPetManager::Reset, CPetManager::Check, CPetManager::Load, CPetManager::Save},
    {"villagers", eRecord_Villagers, VillagerManager_c_uRecordSize, CVillagerManager::ResetHousehold, CheckKept<eBlock_Villagers>,
     CVillagerManager::Load, CVillagerManager::Save},
    UNSAVED("daylight", CDaylight::EndForcedDay),
    UNSAVED("house states", CEnvironment::Reset),
    UNSAVED("weather", CWeather::Reset),
};

} // namespace

// There is no range check; eBlock_NumberOf or anything above it reads past the table.
const RecordBlock& GetRecordBlock(eRecordBlock eBlock) { return c_blocks[eBlock]; }

// The same order as the enum. A new block needs an enum value, a table row and a place in both
// lists; an entry missing at the end of a list would silently be 0, which is eBlock_Achievements,
// and that block would be handled twice.
const eRecordBlock RecordBlocks_c_saveOrder[eBlock_NumberOf] = {
    eBlock_Achievements, eBlock_Collectables, eBlock_FamilyNews, eBlock_FamilyTree, eBlock_Food,
    eBlock_Furniture, eBlock_Statistics, eBlock_Clock, eBlock_Inventory, eBlock_Bank,
    eBlock_RoomUpgrades, eBlock_ItemBar, eBlock_TutorialTips, eBlock_Pets, eBlock_Villagers, eBlock_Daylight,
    eBlock_HouseStates,
    eBlock_Weather,
};

// One entry shorter than the save order because the furniture is absent and has to be loaded
// separately. The clock comes first, so it is already restored when the later owners load or, like
// the daylight, are reset.
const eRecordBlock RecordBlocks_c_loadOrder[eBlock_NumberOf - 1] = {
    eBlock_Clock, eBlock_Achievements, eBlock_FamilyNews, eBlock_FamilyTree, eBlock_Food,
    eBlock_Statistics, eBlock_Inventory, eBlock_Collectables, eBlock_Bank, eBlock_RoomUpgrades,
    eBlock_ItemBar, eBlock_TutorialTips, eBlock_Pets, eBlock_Villagers, eBlock_Daylight, eBlock_HouseStates,
    eBlock_Weather,
};
