// Villagers and the lying items: a cleaner claims the nearest mess, a
// villager dropped on an item claims it, a collectable taken into the hand
// leaves the floor, and one put down is added to the family's collection
// (or sold online when the kind was found before).
#include "Achievements/Achievement.h"
#include "Collectables/CollectableItem.h"
#include "Collectables/CollectableItemState.h"
#include "Game/Bank.h"
#include "Utils/Platform.h"
#include "Villagers/Villager.h"
#include "core/vyoGameState.h"

namespace {

// Ties villagers to the shared item slots through each slot's claimant. A cleaner claims the
// nearest mess, and a dropped villager claims a free item close to its feet. Taking a collectable
// empties its slot at once, but a mess stays in its slot until RemoveClaimedMess empties it, so it
// can be put down elsewhere. Putting a collectable down raises its found count and leads either to
// a sale or to the goals and reports of its collection.
constexpr i64 c_iClaimReach = 10000000; // squared pixels
constexpr i64 c_iFindReach = 900;       // 30 pixels
constexpr i64 c_iTakeReach = 1000000;

i64 DistanceSq(vyoPoint a, vyoPoint b)
{
    const i64 dx = (i64)a.x - b.x;
    const i64 dy = (i64)a.y - b.y;
    return dx * dx + dy * dy;
}

bool IsGroupFirst(i32 iKind) { return CollectableItemData::GroupOf(iKind) == iKind && iKind != 130; }

// A group's first kind stands for the whole group: 115 matches a lying 118, while 118 matches only
// 118.
bool Matches(i32 iSlotKind, i32 iKind)
{
    return iSlotKind == iKind || (IsGroupFirst(iKind) && CollectableItemData::GroupOf(iSlotKind) == iKind);
}

// The walk position of the nearest active slot that bMatch accepts, below
// the reach, or -1; a tie goes to the earlier position.
template <typename Match>
i32 Nearest(vyoPoint pt, i64 iReach, Match bMatch)
{
    CollectableItemState& s = CollectableItemData::Get();
    i32 iBest = -1;
    // The reach serves as the first best distance, so a slot exactly that far away is not taken.
    i64 iBestSq = iReach;
    for (i32 i = 0; i < CollectableItem_c_iNumSlots; ++i) {
        const CollectableSlot& slot = s.slots[CollectableItemData::WalkSlot(i)];
        if (!slot.bActive || !bMatch(slot))
            continue;
        const i64 iSq = DistanceSq(slot.pt, pt);
        if (iSq < iBestSq) {
            iBest = i;
            iBestSq = iSq;
        }
    }
    // This counts in walk order, so callers must put it through WalkSlot before they index the
    // slots.
    return iBest;
}

struct Collection {
    i32 iFirstKind;
    AchievementId eGoal;
    const char* szName;     // for the "collectable" event
    const char* szCategory; // for the "collection_complete" event
};
constexpr Collection c_aCollections[] = {
    {79, eAchievement_CollectedInsects, "Bugs", "Bugs"},
    {91, eAchievement_CollectedNutsAndTwigs, "Leaves & Nuts", "Leaves & Nuts"},
    {103, eAchievement_BuiltRaptorSkeleton, "Bones", "Bones"},
    {134, eAchievement_BuiltPterodactylSkeleton, "Pterodactyl", "Bones 2"},
    {146, eAchievement_CollectedBottleCaps, "Caps", "Caps"},
    {158, eAchievement_CollectedOrnaments, "Ornaments", "Ornaments"},
};

const Collection* CollectionOf(i32 iKind)
{
    for (const Collection& c : c_aCollections)
        if (iKind >= c.iFirstKind && iKind < c.iFirstKind + 12)
            return &c;
    return nullptr;
}

// Only kinds of a collection arrive here, so the last branch is the rare one. Kind 85 is at
// position 6 of its collection, hence uncommon: both uncommon goals advance and 15 coins are
// added.
void Sell(i32 iKind)
{
    if (CCollectableItem::IsCommon(iKind)) {
        CAchievement::AddProgress(eAchievement_Sold5Common, 1);
        CAchievement::AddProgress(eAchievement_Sold15Common, 1);
        CBank::AddCoins(true, 5.0f);
    } else if (CCollectableItem::IsUncommon(iKind)) {
        CAchievement::AddProgress(eAchievement_Sold5Uncommon, 1);
        CAchievement::AddProgress(eAchievement_Sold15Uncommon, 1);
        CBank::AddCoins(true, 15.0f);
    } else {
        CAchievement::AddProgress(eAchievement_Sold5Rare, 1);
        CAchievement::AddProgress(eAchievement_Sold15Rare, 1);
        CBank::AddCoins(true, 50.0f);
    }
}

void AddToCollection(const Collection& c)
{
    CAchievement::AddProgress(c.eGoal, 1);
    if (CCollectableItem::IsCollectionComplete(c.iFirstKind)) {
        CPlatform::ReportCollectionComplete(c.szCategory);
        CAchievement::AddProgress(eAchievement_CollectedAll, 1);
    } else {
        CPlatform::ReportCollectable(c.szName, CCollectableItem::CountFound(c.iFirstKind, true, true, true));
    }
}

// A mess the villager carried, or a household object it held, leaves the
// mess it claimed at its feet, free for anyone.
void PutDownMess(CVillager& villager, i32 iKind)
{
    CollectableItemState& s = CollectableItemData::Get();
    for (i32 i = 0; i < CollectableItem_c_iMaxMesses; ++i) {
        CollectableSlot& slot = s.slots[i];
        if (slot.bActive && slot.iKind == iKind && slot.iClaimant == villager.m_iId) {
            slot.pt = villager.FeetPos();
            // FindItemAt passes over claimed slots, so without this a villager dropped here could
            // not pick the mess up again.
            slot.iClaimant = -1;
            return;
        }
    }
}

} // namespace

CCollectableItem& CCollectableItem::Instance()
{
    static CCollectableItem s_item;
    return s_item;
}

bool CCollectableItem::ClaimNearestMess(CVillager& villager, i32 iKind, vyoPoint& ptOut)
{
    // The reach spans the whole map: from corner to corner the squared distance is 2 * 2047 * 2047
    // = 8380418, below 10000000. When nothing matches, ptOut is left alone.
    const i32 i = Nearest(villager.FeetPos(), c_iClaimReach, [iKind](const CollectableSlot& slot) { return Matches(slot.iKind, iKind); });
    if (i < 0)
        return false;
    CollectableSlot& slot = CollectableItemData::Get().slots[CollectableItemData::WalkSlot(i)];
    ptOut = slot.pt;
    slot.iClaimant = villager.m_iId;
    return true;
}

void CCollectableItem::RemoveClaimedMess(i32 iKind, i32 iVillager)
{
    CollectableItemState& s = CollectableItemData::Get();
    for (i32 i = 0; i < CollectableItem_c_iMaxMesses; ++i) {
        CollectableSlot& slot = s.slots[i];
        if (!slot.bActive || slot.iClaimant != iVillager)
            continue;
        // Only the first slot this villager claimed is looked at; if its kind does not match,
        // nothing is removed.
        if (Matches(slot.iKind, iKind))
            slot = CollectableSlot();
        break;
    }
    CollectableItemData::Recount();
}

i32 CCollectableItem::FindItemAt(CVillager& villager, vyoPoint pt)
{
    CollectableItemState& s = CollectableItemData::Get();
    for (i32 i = 0; i < CollectableItem_c_iNumSlots; ++i) {
        CollectableSlot& slot = s.slots[CollectableItemData::WalkSlot(i)];
        // An item 18 pixels across and 24 down is at 324 + 576 = 900 and so just out of reach. The
        // first free item in walk order wins, not the nearest.
        if (!slot.bActive || slot.iClaimant != -1 || DistanceSq(slot.pt, pt) >= c_iFindReach)
            continue;
        slot.iClaimant = villager.m_iId;
        slot.uClaimTime = vyoGameState::GetElapsedSeconds();
        return slot.iKind;
    }
    return -1;
}

bool CCollectableItem::StartCarrying(CVillager& villager, i32 iKind)
{
    const i32 i = Nearest(villager.FeetPos(), c_iTakeReach, [iKind](const CollectableSlot& slot) { return slot.iKind == iKind; });
    // Walk positions 0 and 1 are the collectables. A mess further along keeps its slot and claim,
    // by which PutDownMess finds it again.
    if (i >= 0 && i < 2)
        CollectableItemData::Get().slots[CollectableItemData::WalkSlot(i)] = CollectableSlot();
    return true;
}

void CCollectableItem::StopCarrying(CVillager& villager, i32 iKind)
{
    const Collection* pCollection = CollectionOf(iKind);
    if (!pCollection) {
        PutDownMess(villager, iKind);
        return;
    }
    i32& n = CollectableItemData::Get().found[iKind - CollectableItem_c_iFirstFoundKind];
    if (n > 0) {
        Sell(iKind);
        ++n;
        return;
    }
    // Set before AddToCollection, which counts the found kinds: with eleven found, the twelfth is
    // only then seen to complete the collection. Later finds of this kind take the branch above,
    // so it advances the collection's goal once until the counts are cleared.
    n = 1;
    AddToCollection(*pCollection);
}
