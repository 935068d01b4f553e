// The furniture records: the list itself, the saved block, and stamping the
// placed pieces into the content map.
#include "Inventory/FurnitureManager.h"
#include "Inventory/FurnitureManagerParts.h"
#include "House/ContentMap.h"
#include "Utils/ImageManager.h"
#include "core/vyoLog.h"
#include "graphics/vyoImageGrid.h"
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <utility>

#define SAVED_FIELD(member, type, count) VYO_FIELD(FurnitureSavedRecord, member, type, count)
const vyoRecordField Furniture_c_savedFields[] = {
    SAVED_FIELD(id, eField_I32, 1),       SAVED_FIELD(serial, eField_I32, 1),
    SAVED_FIELD(effect, eField_I32, 1),   SAVED_FIELD(flags, eField_U32, 1),
    SAVED_FIELD(rotation, eField_I32, 1), SAVED_FIELD(x, eField_I32, 1),
    SAVED_FIELD(y, eField_I32, 1),        SAVED_FIELD(reserved, eField_I32, 1),
    SAVED_FIELD(users, eField_I32, Furniture_c_iUseSlots),
    SAVED_FIELD(userStamps, eField_I32, Furniture_c_iUseSlots),
};
const size_t Furniture_c_uNumSavedFields = vyoCountOf(Furniture_c_savedFields);
#undef SAVED_FIELD

static_assert(CFurnitureManager::c_uBlockSize == (u32)Furniture_c_iBlockBytes, "the block holds 512 records");

namespace {

FurnitureManagerState& S() { return FurnitureState::Get(); }

constexpr u32 c_uKnownFlags = eFurnitureFlag_Placed | eFurnitureFlag_InUse | eFurnitureFlag_New;

i32 ReadCount(const u8* pBlock)
{
    i32 iCount = 0;
    vyoByteReader reader(pBlock, 4);
    reader.ReadI32(iCount);
    return iCount;
}

// What a saved record needed mending, counted for the one log line a block
// gets.
struct LoadRepairs {
    i32 iDropped = 0;
    i32 iMended = 0;
};

// A saved record made sound: the rotation (a strip frame) within the
// strip, the flags known, the position where arithmetic on it stays in
// range, a pet's index within the pet manager.
bool MendSaved(FurnitureSavedRecord& saved)
{
    bool bMended = false;
    auto mend = [&bMended](auto& field, bool bGood, auto good) {
        if (!bGood) {
            field = good;
            bMended = true;
        }
    };
    if (FurnitureParts::IsPetId(saved.id)) {
        mend(saved.rotation, saved.rotation == FurnitureParts::PetIconFrame(saved.id),
             FurnitureParts::PetIconFrame(saved.id));
        mend(saved.users[0], saved.users[0] >= -1 && saved.users[0] < 30, -1);
    } else {
        const i32 iFrames = FurnitureParts::StripOf(saved.id).iFrames;
        const i32 iLimit = iFrames > 0 ? std::min(iFrames, Furniture_c_iRotations) : Furniture_c_iRotations;
        mend(saved.rotation, saved.rotation >= 0 && saved.rotation < iLimit, 0);
    }
    mend(saved.flags, (saved.flags & ~c_uKnownFlags) == 0, saved.flags & c_uKnownFlags);
    for (i32* p : {&saved.x, &saved.y})
        mend(*p, *p >= Furniture_c_iMinCoordinate && *p <= Furniture_c_iMaxCoordinate,
             std::clamp(*p, Furniture_c_iMinCoordinate, Furniture_c_iMaxCoordinate));
    return bMended;
}

void TakeSaved(FurnitureRecord& r, const FurnitureSavedRecord& saved, i32 iSerial)
{
    r = FurnitureRecord();
    r.mId = saved.id;
    r.iSerial = iSerial;
    r.uFlags = saved.flags & ~(u32)eFurnitureFlag_InUse;
    r.iRotation = saved.rotation;
    r.x = saved.x;
    r.y = saved.y;
    if (FurnitureParts::IsPetId(saved.id))
        r.aUsers[0] = saved.users[0];
    // A piece saved on the roof line comes down to where it can stand.
    if (r.IsPlaced() && r.y <= Furniture_c_iLowestSavedTop)
        r.y = Furniture_c_iLowestSavedTop + 1;
}

FurnitureSavedRecord SavedOf(const FurnitureRecord& r)
{
    FurnitureSavedRecord saved{};
    saved.id = r.mId;
    saved.serial = r.iSerial;
    saved.effect = r.iEffect;
    saved.flags = r.uFlags;
    saved.rotation = r.iRotation;
    saved.x = r.x;
    saved.y = r.y;
    saved.reserved = r.iReserved;
    std::copy(r.aUsers, r.aUsers + Furniture_c_iUseSlots, saved.users);
    std::copy(r.aUserStamps, r.aUserStamps + Furniture_c_iUseSlots, saved.userStamps);
    return saved;
}

// The grid's 128 x 128 tiles of 2 x 2 cells, one bit each: where the
// pieces being lifted lie, nearly to the cell.
constexpr i32 c_iTileCells = 2;
constexpr i32 c_iTilesPerSide = ContentMap_c_iSize / c_iTileCells;
struct TileMask {
    u64 bits[c_iTilesPerSide * c_iTilesPerSide / 64] = {};
};

// The tiles a stamped record's footprint reaches, clipped to the grid;
// false when it reaches none.
bool TilesOf(const FurnitureRecord& r, i32& t0, i32& t1, i32& u0, i32& u1)
{
    const FootprintView* pView = FurnitureParts::ViewOf(r);
    if (!r.covered || !pView)
        return false;
    const vyoPoint tl = FurnitureParts::TopLeftOf(r, *pView);
    const i32 r0 = tl.y / 8, c0 = tl.x / 8;
    const i32 iLastRow = std::min(r0 + pView->height - 1, ContentMap_c_iSize - 1);
    const i32 iLastColumn = std::min(c0 + pView->width - 1, ContentMap_c_iSize - 1);
    // (A view's sides are at most 256 cells, so the sums stay in range.)
    const i32 iFirstRow = std::max(r0, 0), iFirstColumn = std::max(c0, 0);
    if (iFirstRow > iLastRow || iFirstColumn > iLastColumn)
        return false;
    t0 = iFirstRow / c_iTileCells;
    t1 = iLastRow / c_iTileCells;
    u0 = iFirstColumn / c_iTileCells;
    u1 = iLastColumn / c_iTileCells;
    return true;
}

// Marks the record's tiles with bMark, or tells whether any is marked.
bool VisitTiles(TileMask& mask, const FurnitureRecord& r, bool bMark)
{
    i32 t0, t1, u0, u1;
    if (!TilesOf(r, t0, t1, u0, u1))
        return false;
    for (i32 t = t0; t <= t1; ++t)
        for (i32 u = u0; u <= u1; ++u) {
            const i32 iBit = t * c_iTilesPerSide + u;
            u64& word = mask.bits[iBit / 64];
            const u64 uBit = 1ull << (iBit % 64);
            if (bMark)
                word |= uBit;
            else if (word & uBit)
                return true;
        }
    return false;
}

// Lifts record iIndex out from under the pieces stamped after it. Only the
// later pieces that overlap it, or overlap one lifted before them, stand
// on its cells: they are lifted last first and stamped again in order, and
// the map comes back exactly as a lift of every later piece would leave it.
void LiftCascade(i32 iIndex)
{
    FurnitureManagerState& s = S();
    static i32 s_lifted[Furniture_c_iMaxRecords];
    TileMask mask;
    i32 n = 0;
    s_lifted[n++] = iIndex;
    VisitTiles(mask, s.aRecords[iIndex], true);
    for (i32 j = iIndex + 1; j < s.iRecordCount; ++j)
        if (VisitTiles(mask, s.aRecords[j], false)) {
            s_lifted[n++] = j;
            VisitTiles(mask, s.aRecords[j], true);
        }
    for (i32 k = n - 1; k >= 0; --k)
        CFurnitureManager::UnstampFromMap(s_lifted[k], false);
    for (i32 k = 1; k < n; ++k)
        CFurnitureManager::StampInMap(s_lifted[k]);
}

} // namespace

FurnitureStrip FurnitureParts::StripOf(i32 iItem)
{
    FurnitureStrip strip;
    if (!IsFurnitureId(iItem))
        return strip;
    const i32 iImage = IsPetId(iItem) ? eImage_PetGrid : CFurnitureManager::GetDefinition(iItem).image;
    CImageManager* pImages = CImageManager::Instance();
    // The manager keeps the handle after the release: furniture rows stay
    // loaded until shutdown.
    if (vyoImageGrid* pGrid = pImages->GetStrip(iImage)) {
        vyoRect rc{};
        pGrid->GetFrameRect(0, &rc);
        strip.pGrid = pGrid;
        strip.iWidth = rc.Width();
        strip.iHeight = rc.Height();
        strip.iFrames = pGrid->GetFrameCount();
        pImages->Release(iImage, false);
    }
    return strip;
}

FurnitureRecord* FurnitureParts::RecordAt(i32 iIndex)
{
    return iIndex >= 0 && iIndex < S().iRecordCount ? &S().aRecords[iIndex] : nullptr;
}

const FootprintView* FurnitureParts::ViewOf(const FurnitureRecord& r)
{
    const i32 iRotation = r.iRotation >= 0 && r.iRotation < Furniture_c_iRotations ? r.iRotation : 0;
    return CFurnitureManager::GetFootprintView(r.mId, iRotation);
}

vyoPoint FurnitureParts::TopLeftOf(const FurnitureRecord& r, const FootprintView& view)
{
    auto held = [](i64 v) { return (i32)std::clamp<i64>(v, INT32_MIN / 2, INT32_MAX / 2); };
    return vyoPoint(held((i64)r.x - view.originX), held((i64)r.y - view.originY));
}

i32 FurnitureParts::CountUnplaced()
{
    i32 n = 0;
    for (i32 i = 0; i < S().iRecordCount; ++i)
        n += S().aRecords[i].IsPlaced() ? 0 : 1;
    return n;
}

i32 FurnitureParts::UnplacedAt(i32 k)
{
    if (k < 0)
        return -1;
    for (i32 i = 0; i < S().iRecordCount; ++i)
        if (!S().aRecords[i].IsPlaced() && k-- == 0)
            return i;
    return -1;
}

void FurnitureParts::EndDrag()
{
    FurnitureManagerState& s = S();
    s.iSelected = s.iDragged = -1;
    s.bDragging = s.bSelected = s.bOverSellArea = false;
}

void CFurnitureManager::Reset()
{
    RemoveAllFromMap();
    // The bar keeps the screen's layout; everything else starts again.
    const FurnitureBarLayout bar = S().bar;
    FurnitureState::ResetAll();
    S().bar = bar;
}

bool CFurnitureManager::Check(const u8* pBlock)
{
    const i32 iCount = ReadCount(pBlock);
    return iCount >= 0 && iCount <= Furniture_c_iMaxRecords;
}

bool CFurnitureManager::Load(const u8* pBlock)
{
    Reset();
    FurnitureManagerState& s = S();
    const i32 iSavedCount = ReadCount(pBlock);
    const i32 iCount = std::clamp(iSavedCount, 0, Furniture_c_iMaxRecords);
    LoadRepairs repairs;
    for (i32 i = 0; i < iCount; ++i) {
        FurnitureSavedRecord saved{};
        vyoByteReader reader(pBlock + 4 + Furniture_c_iSavedRecordBytes * i, Furniture_c_iSavedRecordBytes);
        ReadRecord(reader, &saved, Furniture_c_savedFields, Furniture_c_uNumSavedFields);
        // An id that names no furniture has no row to stand for it.
        if (!FurnitureParts::IsFurnitureId(saved.id)) {
            ++repairs.iDropped;
            continue;
        }
        repairs.iMended += MendSaved(saved) ? 1 : 0;
        const i32 k = s.iRecordCount++;
        TakeSaved(s.aRecords[k], saved, k + 1);
        LoadFootprints(saved.id, false);
        StampInMap(k);
    }
    s.iNextSerial = s.iRecordCount + 1;
    UpdateBarLayout(false);
    if (iSavedCount != iCount || repairs.iDropped || repairs.iMended)
        vyoLog::Instance()->Write("Furniture block: %d records saved, %d loaded, %d dropped, %d mended", iSavedCount,
                                  s.iRecordCount, repairs.iDropped, repairs.iMended);
    return true;
}

bool CFurnitureManager::Save(u8* pBlock)
{
    const FurnitureManagerState& s = S();
    vyoByteWriter writer(pBlock, Furniture_c_iBlockBytes);
    writer.WriteI32(s.iRecordCount);
    for (i32 i = 0; i < s.iRecordCount; ++i) {
        const FurnitureSavedRecord saved = SavedOf(s.aRecords[i]);
        WriteRecord(writer, &saved, Furniture_c_savedFields, Furniture_c_uNumSavedFields);
    }
    // The unused slots are written as zeros, so nothing of an earlier save
    // or of the buffer's past lingers in the file.
    const size_t uUsed = writer.Position();
    std::memset(pBlock + uUsed, 0, Furniture_c_iBlockBytes - uUsed);
    return !writer.Failed();
}

void CFurnitureManager::AddToInventory(i32 iItem)
{
    FurnitureManagerState& s = S();
    if (s.iRecordCount >= Furniture_c_iMaxRecords || !FurnitureParts::IsFurnitureId(iItem))
        return;
    LoadFootprints(iItem, false);
    FurnitureRecord& r = s.aRecords[s.iRecordCount++];
    r = FurnitureRecord();
    r.mId = iItem;
    r.iSerial = s.iNextSerial++;
    r.iRotation = FurnitureParts::IsPetId(iItem) ? FurnitureParts::PetIconFrame(iItem) : 0;
    UpdateBarLayout(true);
}

i32 CFurnitureManager::GetRecordCount() { return S().iRecordCount; }

bool CFurnitureManager::IsPlaced(i32 iItem)
{
    for (i32 i = 0; i < S().iRecordCount; ++i)
        if (S().aRecords[i].mId == iItem && S().aRecords[i].IsPlaced())
            return true;
    return false;
}

i32 CFurnitureManager::CountPlaced()
{
    return S().iRecordCount - FurnitureParts::CountUnplaced();
}

bool CFurnitureManager::IsPetLimitReached()
{
    i32 n = 0;
    for (i32 i = 0; i < S().iRecordCount; ++i)
        n += FurnitureParts::IsPetId(S().aRecords[i].mId) ? 1 : 0;
    return n >= 30;
}

void CFurnitureManager::StampInMap(i32 iIndex)
{
    FurnitureRecord* p = FurnitureParts::RecordAt(iIndex);
    // Stamping a stamped piece again would keep its own cells as the ground
    // under it, and lifting it would leave it behind.
    if (!p || !p->IsPlaced() || p->covered)
        return;
    if (const FootprintView* pView = FurnitureParts::ViewOf(*p))
        p->covered = ContentMap.StampFootprint(*pView, FurnitureParts::TopLeftOf(*p, *pView), true);
}

void CFurnitureManager::UnstampFromMap(i32 iIndex, bool bCascade)
{
    FurnitureRecord* p = FurnitureParts::RecordAt(iIndex);
    if (!p)
        return;
    if (bCascade) {
        LiftCascade(iIndex);
        return;
    }
    // The piece's own view says which cells it covered (the copy holds the
    // ground under them, zeros included); its rotation and position cannot
    // change while it is stamped.
    const FootprintView* pView = FurnitureParts::ViewOf(*p);
    if (p->covered && pView)
        ContentMap.RestoreFootprint(*pView, FurnitureParts::TopLeftOf(*p, *pView), *p->covered);
    p->covered.reset();
}

void CFurnitureManager::RemoveAllFromMap()
{
    for (i32 i = S().iRecordCount - 1; i >= 0; --i)
        UnstampFromMap(i, false);
}

void CFurnitureManager::RestampAll()
{
    RemoveAllFromMap();
    for (i32 i = 0; i < S().iRecordCount; ++i)
        StampInMap(i);
}

void CFurnitureManager::MoveRecord(i32 iFrom, i32 iTo)
{
    FurnitureManagerState& s = S();
    if (iTo == -1)
        iTo = s.iRecordCount - 1;
    if (!FurnitureParts::RecordAt(iFrom) || !FurnitureParts::RecordAt(iTo) || iFrom == iTo)
        return;
    FurnitureRecord* pRecords = s.aRecords;
    if (iFrom < iTo)
        std::rotate(pRecords + iFrom, pRecords + iFrom + 1, pRecords + iTo + 1);
    else
        std::rotate(pRecords + iTo, pRecords + iFrom, pRecords + iFrom + 1);
}
