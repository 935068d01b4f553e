// The record of what lies on the floor and what the family found: a new
// game's layout, the saved block and the counts others read.
#include "Collectables/CollectableItem.h"
#include "Collectables/CollectableItemState.h"
#include "Game/GameClock.h"
#include "House/ContentMap.h"
#include "Inventory/Inventory.h"
#include "Inventory/ItemIds.h"
#include "Villagers/Behaviors.h"
#include "core/vyoAssert.h"
#include "core/vyoLog.h"
#include "core/vyoRandom.h"
#include "core/vyoRecord.h"
#include <cstring>

namespace {

// Keeps one shared state of slots, found counts and spawn areas, and moves it between a new game,
// the saved block and the readers. Reset and Load both start by emptying the floor, then fill mess
// slots and leave the per-group counts agreeing with them. Rarity and collection questions are
// answered from a kind's position in its run of twelve. Save and Load must walk the block's fields
// in the same order and sizes.
constexpr i32 c_iWorldLimit = 2047;
constexpr i32 c_iYardTerrain = 2;
constexpr i32 c_iIndoorTerrain = 7;
constexpr i32 c_iFirstMess = 115;
constexpr i32 c_iLastMess = 133;
constexpr i32 c_iCollectionSize = 12;
constexpr i32 c_iStartWeeds = 7;
constexpr i32 c_iStartWrappers = 7;
// Byte offset of the area count in the block, behind the messes, the found counts and the areas.
// Check reads it directly, so it has to move with the field order and array sizes in Save.
constexpr u32 c_uAreaCountAt = 2140;

// The collections' first kinds.
constexpr i32 c_aCollections[] = {79, 91, 103, 134, 146, 158};

struct AreaRow {
    i32 x1, y1, x2, y2, iFirstKind;
};
// The yard's spawn areas, in the order a new game adds them.
constexpr AreaRow c_aAreas[] = {
    {1588, 180, 1892, 770, 91}, {274, 196, 762, 445, 91}, {152, 376, 413, 623, 91}, {141, 1384, 311, 1872, 91},
    {800, 1800, 1440, 1930, 79}, {1588, 180, 1892, 770, 79}, {274, 196, 762, 445, 79}, {141, 1384, 311, 1872, 79},
    {1588, 180, 1892, 770, 103}, {152, 376, 413, 623, 103}, {1588, 180, 1892, 770, 134}, {152, 376, 413, 623, 134},
    {1588, 180, 1892, 770, 146}, {274, 196, 762, 445, 146}, {152, 376, 413, 623, 146}, {141, 1384, 311, 1872, 146},
    {1588, 180, 1892, 770, 158}, {274, 196, 762, 445, 158}, {152, 376, 413, 623, 158}, {141, 1384, 311, 1872, 158},
};

// The first kind of the collection iKind belongs to, or -1.
i32 CollectionOf(i32 iKind)
{
    for (i32 iFirst : c_aCollections)
        if (iKind >= iFirst && iKind < iFirst + c_iCollectionSize)
            return iFirst;
    return -1;
}

// Position 0-11 within its collection, or -1.
i32 PositionOf(i32 iKind)
{
    const i32 iFirst = CollectionOf(iKind);
    return iFirst < 0 ? -1 : iKind - iFirst;
}

// No range check here: a kind below the first found kind would index before the array. Callers
// pass a collection's kind or one already known to be in range.
i32& FoundOf(i32 iKind) { return CollectableItemData::Get().found[iKind - CollectableItem_c_iFirstFoundKind]; }

bool IsFoundKind(i32 iKind)
{
    return iKind >= CollectableItem_c_iFirstFoundKind &&
           iKind < CollectableItem_c_iFirstFoundKind + CollectableItem_c_iNumFoundKinds;
}

void AddSpawnArea(const AreaRow& row)
{
    CollectableItemState& s = CollectableItemData::Get();
    VYO_ASSERT(s.iNumAreas < CollectableItem_c_iMaxSpawnAreas);
    s.areas[s.iNumAreas++] = {row.x1, row.y1, row.x2, row.y2, row.iFirstKind};
}

// Empties the slots and counts and lays out the spawn areas again, which
// the block does not carry.
void ClearFloor()
{
    CollectableItemState& s = CollectableItemData::Get();
    for (CollectableSlot& slot : s.slots)
        slot = CollectableSlot();
    // The count must return to 0 before the rows are added, since AddSpawnArea appends at it;
    // otherwise each load would add twenty more areas.
    s.iNumAreas = 0;
    for (CollectableSpawnArea& a : s.areas)
        a = CollectableSpawnArea();
    for (const AreaRow& row : c_aAreas)
        AddSpawnArea(row);
    s.iSocks = s.iWeeds = s.iWrappers = s.iSmudges = s.iCobwebs = 0;
}

// Whether a saved mess of iKind may lie in a game with the services owned.
bool KeepsSavedMess(i32 iKind)
{
    // The answer depends on the inventory at this moment, so the owned services have to be in
    // place before the block is loaded. Weeds, group 125, fall to the gardening service and the
    // other groups to the maid.
    if (!CollectableItemData::IsLyingMess(iKind))
        return false;
    const bool bWeed = CollectableItemData::GroupOf(iKind) == 125;
    return !CInventory::IsOwned(bWeed ? eItem_GardeningService : eItem_MaidService);
}

bool OnMap(vyoPoint pt) { return pt.x >= 0 && pt.x <= c_iWorldLimit && pt.y >= 0 && pt.y <= c_iWorldLimit; }

} // namespace

CollectableItemState& CollectableItemData::Get()
{
    static CollectableItemState s_state;
    return s_state;
}

// A group is named by its first kind. The tests run upwards so that one upper bound each is
// enough: 127 passes 120 and 124, stops at 128 and gives 125.
i32 CollectableItemData::GroupOf(i32 iKind)
{
    if (iKind < c_iFirstMess || iKind > c_iLastMess)
        return -1;
    if (iKind <= 120)
        return 115;
    if (iKind <= 124)
        return 121;
    if (iKind <= 128)
        return 125;
    return iKind <= 130 ? 129 : 131;
}

i32 CollectableItemData::CleanerOf(i32 iKind)
{
    switch (GroupOf(iKind)) {
    case 115: return eBehavior_PickUpSock;
    case 121: return eBehavior_ThrowAwayWrapper;
    case 125: return eBehavior_PullWeed;
    case 129: return eBehavior_CleanCobwebs;
    case 131: return eBehavior_CleanDirtSmudge;
    default: return -1;
    }
}

bool CollectableItemData::IsFossil(i32 iKind) { return (iKind >= 103 && iKind <= 114) || (iKind >= 134 && iKind <= 145); }

// Kind 130 belongs to the cobweb group, yet it is neither counted nor kept from a save as a lying
// mess.
bool CollectableItemData::IsLyingMess(i32 iKind) { return GroupOf(iKind) >= 0 && iKind != 130; }

// Takes the first free mess slot and resets it whole, so no claim or expiry of an earlier mess
// stays behind. Neither kind nor point is checked. When every mess slot is taken nothing changes
// and the answer is false.
bool CollectableItemData::PlaceMess(i32 iKind, vyoPoint pt)
{
    CollectableItemState& s = Get();
    for (i32 i = 0; i < CollectableItem_c_iMaxMesses; ++i) {
        CollectableSlot& slot = s.slots[i];
        if (slot.bActive)
            continue;
        slot = CollectableSlot();
        slot.bActive = true;
        slot.iKind = iKind;
        slot.pt = pt;
        Recount();
        return true;
    }
    return false;
}

// Counts afresh from the slots instead of adjusting totals, so whoever fills or empties mess slots
// directly must call it afterwards, or the getters below return old numbers.
void CollectableItemData::Recount()
{
    CollectableItemState& s = Get();
    s.iSocks = s.iWeeds = s.iWrappers = s.iSmudges = s.iCobwebs = 0;
    for (i32 i = 0; i < CollectableItem_c_iMaxMesses; ++i) {
        const CollectableSlot& slot = s.slots[i];
        if (!slot.bActive || slot.iKind == 130)
            continue;
        switch (GroupOf(slot.iKind)) {
        case 115: ++s.iSocks; break;
        case 121: ++s.iWrappers; break;
        case 125: ++s.iWeeds; break;
        case 129: ++s.iCobwebs; break;
        case 131: ++s.iSmudges; break;
        default: break;
        }
    }
}

void CCollectableItem::Reset()
{
    CollectableItemState& s = CollectableItemData::Get();
    // The floor has to be empty first: the seven weeds and seven wrappers then find free slots,
    // and the answers of PlaceMess need no look.
    ClearFloor();
    for (i32& n : s.found)
        n = 0;
    s.uMessTimer = CGameClock::Now();
    for (i32 i = 0; i < c_iStartWeeds; ++i) {
        const i32 iKind = 125 + RandomInt(4);
        CollectableItemData::PlaceMess(iKind, ContentMap.RandomPointInTerrain(c_iYardTerrain));
    }
    for (i32 i = 0; i < c_iStartWrappers; ++i) {
        const i32 iKind = 121 + RandomInt(4);
        CollectableItemData::PlaceMess(iKind, ContentMap.RandomPointInTerrain(c_iIndoorTerrain));
    }
}

// No game writes more spawn areas than there is room for: such a block is
// damaged. Whatever else is out of range is dropped or mended by Load.
bool CCollectableItem::Check(const u8* pBlock)
{
    i32 iNumAreas = 0;
    std::memcpy(&iNumAreas, pBlock + c_uAreaCountAt, sizeof iNumAreas);
    return iNumAreas >= 0 && iNumAreas <= CollectableItem_c_iMaxSpawnAreas;
}

bool CCollectableItem::Save(u8* pBlock)
{
    const CollectableItemState& s = CollectableItemData::Get();
    std::memset(pBlock, 0, CollectableItem_c_uBlockSize);
    vyoByteWriter w(pBlock, CollectableItem_c_uBlockSize);
    // Each mess takes seven fields of four bytes, 28 in all, whether its slot is used or not, so
    // the fields behind the messes keep fixed offsets.
    for (i32 i = 0; i < CollectableItem_c_iMaxMesses; ++i) {
        // A free slot is saved as zeros.
        const CollectableSlot slot = s.slots[i].bActive ? s.slots[i] : CollectableSlot{false, 0, 0, {}, 0, 0};
        w.WriteU32(slot.bActive ? 1 : 0);
        w.WriteI32(slot.iKind);
        w.WriteU32(slot.uExpiry);
        w.WriteI32(slot.pt.x);
        w.WriteI32(slot.pt.y);
        w.WriteI32(slot.iClaimant);
        w.WriteU32(slot.uClaimTime);
    }
    for (i32 n : s.found)
        w.WriteI32(n);
    for (const CollectableSpawnArea& a : s.areas) {
        w.WriteI32(a.x1);
        w.WriteI32(a.y1);
        w.WriteI32(a.x2);
        w.WriteI32(a.y2);
        w.WriteI32(a.iFirstKind);
    }
    w.WriteI32(s.iNumAreas);
    w.WriteU32(s.uMessTimer);
    w.WriteU32(1);
    return !w.Failed();
}

// A mess of a kind no mess slot holds, off the map, or of a service's
// group the family owns is dropped; every claim is let go; a negative found
// count is a kind that was found; a mess timer ahead of the clock is now.
bool CCollectableItem::Load(const u8* pBlock)
{
    CollectableItemState& s = CollectableItemData::Get();
    ClearFloor();
    vyoByteReader r(pBlock, CollectableItem_c_uBlockSize);
    i32 iDropped = 0;
    for (i32 i = 0; i < CollectableItem_c_iMaxMesses; ++i) {
        // Every field is read even where its value is dropped, because the reader has to stand at
        // the next mess afterwards. Expiry, claimant and claim time are not taken over: the slots
        // keep the defaults ClearFloor gave them.
        u32 uActive = 0, uExpiry = 0, uClaimTime = 0;
        i32 iKind = -1, x = 0, y = 0, iClaimant = -1;
        r.ReadU32(uActive);
        r.ReadI32(iKind);
        r.ReadU32(uExpiry);
        r.ReadI32(x);
        r.ReadI32(y);
        r.ReadI32(iClaimant);
        r.ReadU32(uClaimTime);
        // Only the low byte tells whether the slot was in use: a saved 0x100 counts as free.
        if ((uActive & 0xFF) == 0)
            continue;
        if (!KeepsSavedMess(iKind) || !OnMap(vyoPoint(x, y))) {
            ++iDropped;
            continue;
        }
        CollectableSlot& slot = s.slots[i];
        slot.bActive = true;
        slot.iKind = iKind;
        slot.pt = vyoPoint(x, y);
    }
    for (i32& n : s.found) {
        r.ReadI32(n);
        if (n < 0)
            n = 1;
    }
    u32 uTimer = 0;
    // Steps over the areas, five i32s or 20 bytes each, and their count of 4 bytes. ClearFloor has
    // already laid the areas out from the table.
    r.Skip(CollectableItem_c_iMaxSpawnAreas * 20 + 4);
    r.ReadU32(uTimer);
    const u32 uNow = CGameClock::Now();
    s.uMessTimer = uTimer > uNow ? uNow : uTimer;
    CollectableItemData::Recount();
    if (iDropped > 0)
        vyoLog::Instance()->Write("Collectables: %d saved messes could not lie here and were dropped", iDropped);
    return !r.Failed();
}

i32 CCollectableItem::GetCount(i32 iKind) { return IsFoundKind(iKind) ? FoundOf(iKind) : 0; }
bool CCollectableItem::IsCommon(i32 iKind) { return PositionOf(iKind) >= 0 && PositionOf(iKind) < 4; }
bool CCollectableItem::IsUncommon(i32 iKind) { return PositionOf(iKind) >= 4 && PositionOf(iKind) < 8; }
bool CCollectableItem::IsRare(i32 iKind) { return PositionOf(iKind) >= 8; }

i32 CCollectableItem::CountFound(i32 iKind, bool bCommon, bool bUncommon, bool bRare)
{
    const i32 iFirst = CollectionOf(iKind);
    if (iFirst < 0)
        return 0;
    i32 n = 0;
    for (i32 i = 0; i < c_iCollectionSize; ++i) {
        // Positions 0 to 3 are common, 4 to 7 uncommon and 8 to 11 rare. With only bUncommon set,
        // a kind of the collection at 146 makes the loop look at 150 to 153.
        const bool bChosen = i < 4 ? bCommon : (i < 8 ? bUncommon : bRare);
        if (bChosen && FoundOf(iFirst + i) != 0)
            ++n;
    }
    return n;
}

i32 CCollectableItem::CountFoundAll()
{
    i32 n = 0;
    for (i32 i = 0; i < CollectableItem_c_iNumFoundKinds; ++i) {
        const i32 iKind = CollectableItem_c_iFirstFoundKind + i;
        // The messes 115 to 133 sit between the collections that end at 114 and begin at 134, so
        // they are left out by their group.
        if (CollectableItemData::GroupOf(iKind) < 0 && FoundOf(iKind) != 0)
            ++n;
    }
    return n;
}

// Any kind of the collection gives the same answer; outside the collections the count is 0 and the
// answer false.
bool CCollectableItem::IsCollectionComplete(i32 iKind) { return CountFound(iKind, true, true, true) == c_iCollectionSize; }

void CCollectableItem::ClearCollection()
{
    for (i32& n : CollectableItemData::Get().found)
        n = 0;
}

i32 CCollectableItem::GetSockCount() { return CollectableItemData::Get().iSocks; }
i32 CCollectableItem::GetWrapperCount() { return CollectableItemData::Get().iWrappers; }
i32 CCollectableItem::GetWeedCount() { return CollectableItemData::Get().iWeeds; }
i32 CCollectableItem::GetCobwebCount() { return CollectableItemData::Get().iCobwebs; }
i32 CCollectableItem::GetDirtSmudgeCount() { return CollectableItemData::Get().iSmudges; }
