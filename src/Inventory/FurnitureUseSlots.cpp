// The use slots of placed pieces and the searches for a piece that carries
// a hot spot. A piece's footprint marks up to four use spots with the hot
// spots 19, 20, 83 and 84; a piece with k of them has slots 0 .. k - 1, so
// up to four villagers use it at once. A reservation needs no release: it
// lapses when its holder starts another behaviour or leaves the house.
// The villagers search in their tick, so nothing here allocates.
#include "House/ContentMap.h"
#include "Inventory/FurnitureManager.h"
#include "Inventory/FurnitureState.h"
#include "Inventory/FurnitureUseSlots.h"
#include "Villagers/Villager.h"
#include "Villagers/VillagerManager.h"
#include "core/vyoRandom.h"

namespace {

constexpr i32 c_aSlotHotSpots[Furniture_c_iUseSlots] = {19, 20, 83, 84};
// A search keeps at most this many pieces to choose from.
constexpr i32 c_iMaxCandidates = 20;
// Only a piece closer than 1000 pixels can be the nearest.
constexpr i64 c_iNearLimitSquared = 1000000;

// The closest of the pieces offered so far; the first of equal distances
// stays.
struct NearestPiece {
    i32 iIndex = -1;
    i64 iDistance = c_iNearLimitSquared;
    void Offer(i32 i, i64 iSquared)
    {
        if (iSquared < iDistance) {
            iIndex = i;
            iDistance = iSquared;
        }
    }
    bool Found() const { return iIndex >= 0; }
};

struct Candidates {
    i32 aRecord[c_iMaxCandidates];
    i32 aSlot[c_iMaxCandidates];
    i32 n = 0;
    bool Full() const { return n == c_iMaxCandidates; }
    void Add(i32 iRecord, i32 iSlot)
    {
        aRecord[n] = iRecord;
        aSlot[n] = iSlot;
        ++n;
    }
};

FurnitureRecord* RecordAt(i32 iIndex)
{
    FurnitureManagerState& s = FurnitureState::Get();
    if (iIndex < 0 || iIndex >= s.iRecordCount)
        return nullptr;
    return &s.aRecords[iIndex];
}

const FootprintView* ViewOf(const FurnitureRecord& r)
{
    return CFurnitureManager::GetFootprintView(r.mId, r.iRotation);
}

i64 SquaredDistance(vyoPoint pt, const FurnitureRecord& r)
{
    const i64 dx = (i64)pt.x - r.x, dy = (i64)pt.y - r.y;
    return dx * dx + dy * dy;
}

// How many distinct use-slot hot spots the view carries.
i32 CountUseSlots(const FootprintView& view)
{
    if (view.width <= 0 || view.height <= 0 || !view.cells)
        return 0;
    u32 uSeen = 0;
    const i32 iCells = view.width * view.height;
    for (i32 i = 0; i < iCells; ++i) {
        const i32 iObject = CContentMap::DecodeWord(view.cells[i]).object;
        for (i32 n = 0; n < Furniture_c_iUseSlots; ++n)
            if (iObject == c_aSlotHotSpots[n])
                uSeen |= 1u << n;
    }
    i32 k = 0;
    for (i32 n = 0; n < Furniture_c_iUseSlots; ++n)
        k += (uSeen >> n) & 1u;
    return k;
}

// A present household member who has not moved on since it reserved.
bool ReservationHolds(const FurnitureRecord& r, i32 iSlot)
{
    const i32 iHolder = r.aUsers[iSlot];
    if (iHolder < 0 || iHolder >= VillagerManager_c_iNumMembers || !CVillagerManager::IsPresent(iHolder, false))
        return false;
    return CVillagerManager::GetMember(iHolder).m_iBehaviorCount == r.aUserStamps[iSlot];
}

// Whether the villager's feet stand on the side a piece at rotation 0 or 1
// is used from: below it, and right of its left edge at rotation 0, left of
// it at rotation 1. The other rotations take any side.
bool FacesPiece(vyoPoint ptFeet, const FurnitureRecord& r)
{
    if (r.iRotation == 0)
        return ptFeet.x >= r.x && ptFeet.y >= r.y;
    if (r.iRotation == 1)
        return ptFeet.x <= r.x && ptFeet.y >= r.y;
    return true;
}

bool WithinRadius(i64 iSquared, i32 iRadius) { return iRadius <= 0 || iSquared <= (i64)iRadius * iRadius; }

} // namespace

vyoPoint FurnitureUseSlots::UsePoint(const FurnitureRecord& r, i32 iHotSpot)
{
    const FootprintView* pView = ViewOf(r);
    if (!pView)
        return vyoPoint(-1, -1);
    const vyoPoint cell = CContentMap::RandomFootprintCell(*pView, iHotSpot);
    if (cell.x < 0)
        return cell;
    return vyoPoint(r.x - pView->originX + cell.x, r.y - pView->originY + cell.y);
}

bool CFurnitureManager::HasHotSpot(i32 iIndex, i32 iHotSpot)
{
    const FurnitureRecord* pRecord = RecordAt(iIndex);
    if (!pRecord || !pRecord->IsPlaced())
        return false;
    const FootprintView* pView = ViewOf(*pRecord);
    return pView && CContentMap::FootprintHasObject(*pView, iHotSpot);
}

i32 CFurnitureManager::ChooseUseSlot(i32 iIndex, const CVillager& villager)
{
    FurnitureRecord* pRecord = RecordAt(iIndex);
    if (!pRecord || IsPet(pRecord->mId))
        return -1;
    const FootprintView* pView = ViewOf(*pRecord);
    const i32 k = pView ? CountUseSlots(*pView) : 0;
    if (k == 0)
        return -1;
    // Villagers spread over a piece's spots by their first names.
    const i32 iPreferred = ((villager.m_sIdentity.m_iNameIndex % k) + k) % k;
    i32 aOrder[Furniture_c_iUseSlots] = {0, 1, 2, 3};
    aOrder[iPreferred] = 0;
    aOrder[0] = iPreferred;
    for (i32 i = 0; i < k; ++i) {
        const i32 iSlot = aOrder[i];
        const i32 iHolder = pRecord->aUsers[iSlot];
        if (iHolder == -1 || iHolder == villager.m_iId)
            return iSlot;
        if (!ReservationHolds(*pRecord, iSlot)) {
            pRecord->aUsers[iSlot] = -1;
            return iSlot;
        }
    }
    return -1;
}

bool CFurnitureManager::ReserveUseSlot(i32 iHotSpot, CVillager& villager, FurnitureSpot& spot, bool bNearest,
                                       i32 iRadius, bool bFacing)
{
    spot.iHotSpot = 0;
    FurnitureManagerState& s = FurnitureState::Get();
    const vyoPoint ptFeet = villager.FeetPos();
    Candidates found;
    NearestPiece nearestFree, nearestBusy;
    for (i32 i = 0; i < s.iRecordCount && !found.Full(); ++i) {
        if (!HasHotSpot(i, iHotSpot))
            continue;
        const i32 iSlot = ChooseUseSlot(i, villager);
        const FurnitureRecord& r = s.aRecords[i];
        const i64 iSquared = SquaredDistance(ptFeet, r);
        const bool bQualifies
            = iRadius <= 0 || (WithinRadius(iSquared, iRadius) && (!bFacing || FacesPiece(ptFeet, r)));
        if (!bQualifies)
            continue;
        if (iSlot < 0) {
            nearestBusy.Offer(i, iSquared);
            continue;
        }
        nearestFree.Offer(found.n, iSquared);
        found.Add(i, iSlot);
    }
    if (found.n == 0) {
        // Every piece is taken: the caller still learns where the closest
        // one stands, to wait there.
        if (nearestBusy.Found()) {
            const FurnitureRecord& r = s.aRecords[nearestBusy.iIndex];
            spot.iSerial = r.iSerial;
            spot.iHotSpot = iHotSpot;
            spot.ptUse = FurnitureUseSlots::UsePoint(r, iHotSpot);
        }
        return false;
    }
    const i32 iPick = bNearest && nearestFree.Found() ? nearestFree.iIndex : RandomInt(found.n);
    FurnitureRecord& r = s.aRecords[found.aRecord[iPick]];
    const i32 iSlot = found.aSlot[iPick];
    r.aUsers[iSlot] = villager.m_iId;
    r.aUserStamps[iSlot] = villager.m_iBehaviorCount;

    spot.iSlotHotSpot = c_aSlotHotSpots[iSlot];
    spot.ptUse = FurnitureUseSlots::UsePoint(r, spot.iSlotHotSpot);
    if (spot.ptUse.x < 0) {
        spot.iSlotHotSpot = 0;
        spot.ptUse = FurnitureUseSlots::UsePoint(r, iHotSpot);
    }
    spot.iRotation = r.iRotation;
    spot.iHotSpot = iHotSpot;
    spot.iSerial = r.iSerial;
    return true;
}

bool CFurnitureManager::FindHotSpot(i32 iHotSpot, vyoPoint ptNear, FurnitureSpot& spot, bool bNearest, i32 iRadius)
{
    spot.iHotSpot = 0;
    FurnitureManagerState& s = FurnitureState::Get();
    Candidates found;
    NearestPiece nearest;
    for (i32 i = 0; i < s.iRecordCount && !found.Full(); ++i) {
        if (!HasHotSpot(i, iHotSpot))
            continue;
        const i64 iSquared = SquaredDistance(ptNear, s.aRecords[i]);
        if (!WithinRadius(iSquared, iRadius))
            continue;
        nearest.Offer(found.n, iSquared);
        found.Add(i, -1);
    }
    if (found.n == 0)
        return false;
    const i32 iPick = bNearest && nearest.Found() ? nearest.iIndex : RandomInt(found.n);
    const FurnitureRecord& r = s.aRecords[found.aRecord[iPick]];
    spot.iRotation = r.iRotation;
    spot.ptUse = FurnitureUseSlots::UsePoint(r, iHotSpot);
    spot.iHotSpot = iHotSpot;
    spot.iSerial = r.iSerial;
    spot.iEffect = r.iEffect;
    spot.bDragging = s.bDragging;
    return true;
}
