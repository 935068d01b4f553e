#pragma once
// What lies on the floor and what the family found, shared by the files of
// CCollectableItem (and read by its tests). Slots 0-29 hold messes, 30 and
// 31 collectables; every walk visits 30, 31, then 0-29.
#include "core/vyoTypes.h"

class vyoImage;
class vyoImageGrid;

constexpr i32 CollectableItem_c_iMaxMesses = 30;
constexpr i32 CollectableItem_c_iNumSlots = 32;
constexpr i32 CollectableItem_c_iMaxSpawnAreas = 30;
constexpr i32 CollectableItem_c_iFirstFoundKind = 79;
constexpr i32 CollectableItem_c_iNumFoundKinds = 175; // kinds 79-253
constexpr u32 CollectableItem_c_uBlockSize = 2152;

struct CollectableSlot {
    bool bActive = false;
    i32 iKind = -1;
    u32 uExpiry = 0; // elapsed seconds; collectables only
    vyoPoint pt;
    i32 iClaimant = -1;
    u32 uClaimTime = 0;
};

struct CollectableSpawnArea {
    i32 x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    i32 iFirstKind = 0;
};

struct CollectableItemState {
    CollectableSlot slots[CollectableItem_c_iNumSlots];
    CollectableSpawnArea areas[CollectableItem_c_iMaxSpawnAreas];
    i32 iNumAreas = 0;
    i32 found[CollectableItem_c_iNumFoundKinds] = {};
    vyoImageGrid* pStrip = nullptr;
    vyoImage* pMound = nullptr; // a bone lying in the yard
    u32 uMessTimer = 0; // game seconds of the last mess pass that placed
    i32 iSocks = 0, iWeeds = 0, iWrappers = 0, iSmudges = 0, iCobwebs = 0;
};

namespace CollectableItemData {

CollectableItemState& Get();
// The slot visited at walk position i (0-31).
constexpr i32 WalkSlot(i32 i) { return i < 2 ? CollectableItem_c_iMaxMesses + i : i - 2; }
// The mess group a kind belongs to, by its first kind (115, 121, 125, 129,
// 131), or -1 for a kind that is no mess.
i32 GroupOf(i32 iKind);
// The behaviour that cleans a mess of iKind's group, or -1 for a kind that
// is no mess.
i32 CleanerOf(i32 iKind);
// Whether iKind is a bone of either fossil collection.
bool IsFossil(i32 iKind);
// Whether a kind may lie in a mess slot (kind 130 never does).
bool IsLyingMess(i32 iKind);
// Fills the first free mess slot with a mess of iKind at pt; false when all
// are taken.
bool PlaceMess(i32 iKind, vyoPoint pt);
// Rebuilds the five lying counts from the slots.
void Recount();

} // namespace CollectableItemData
