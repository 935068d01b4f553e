#pragma once
// The furniture manager's state, shared by its files (the records and the
// map, the decorate bar, the use slots): only Inventory/ includes this.
#include "House/ContentMap.h"
#include "core/vyoRecord.h"
#include "core/vyoTypes.h"
#include <memory>

constexpr i32 Furniture_c_iMaxRecords = 512;
constexpr i32 Furniture_c_iUseSlots = 4;
constexpr i32 Furniture_c_iSavedRecordBytes = 64;
constexpr i32 Furniture_c_iBlockBytes = 4 + Furniture_c_iMaxRecords * Furniture_c_iSavedRecordBytes;

enum eFurnitureFlag : u32 {
    eFurnitureFlag_Placed = 1u << 0,
    eFurnitureFlag_InUse = 1u << 1,
    eFurnitureFlag_New = 1u << 2,
};

struct FurnitureRecord {
    // Saved, in this order (64 bytes each).
    i32 mId = 0;
    i32 iSerial = 0;
    i32 iEffect = -1;
    u32 uFlags = 0;
    // 0-3 for furniture; a pet's icon frame in the pet grid.
    i32 iRotation = 0;
    i32 x = 0;
    i32 y = 0;
    i32 iReserved = 0;
    // Per use slot the villager id holding it, -1 free; a pet record keeps
    // its pet index in users[0] (-1 while the pet does not live in the house).
    i32 aUsers[Furniture_c_iUseSlots] = {-1, -1, -1, -1};
    i32 aUserStamps[Furniture_c_iUseSlots] = {};
    // Not saved.
    i32 iEffectKind = -1;
    vyoPoint ptEffect;
    std::unique_ptr<CoveredCells> covered;

    bool IsPlaced() const { return (uFlags & eFurnitureFlag_Placed) != 0; }
    bool IsInUse() const { return (uFlags & eFurnitureFlag_InUse) != 0; }
};

// One record as the block saves it, 64 bytes, little-endian.
struct FurnitureSavedRecord {
    i32 id;
    i32 serial;
    i32 effect;
    u32 flags;
    i32 rotation;
    i32 x;
    i32 y;
    i32 reserved;
    i32 users[Furniture_c_iUseSlots];
    i32 userStamps[Furniture_c_iUseSlots];
};
extern const vyoRecordField Furniture_c_savedFields[];
extern const size_t Furniture_c_uNumSavedFields;

struct FurnitureAutoOff {
    i32 iSerial = 0; // 0 = free
    u32 uExpiry = 0; // game seconds
};

struct FurnitureBarLayout {
    i32 iVisibleCells = 7;
    i32 iLeftOffset = 0;
    i32 iBarLeft = 72;
    i32 iBarRight = 800;
};

struct FurnitureManagerState {
    FurnitureAutoOff aAutoOff[Furniture_c_iMaxRecords];
    i32 iAutoOffCount = 0;

    i32 iRecordCount = 0;
    FurnitureRecord aRecords[Furniture_c_iMaxRecords];
    i32 iNextSerial = 1;

    i32 iSelected = -1;
    i32 iDragged = -1;
    bool bDragging = false;
    bool bSelected = false;
    vyoPoint ptDragStart;
    bool bPlacementValid = false;
    bool bOverSellArea = false;
    f32 fPulsePhase = 0.0f;
    f32 fLift = 0.0f;

    // The piece being carried away after a sale (-1 none).
    i32 iSoldId = -1;
    i32 iSoldFrame = 0;
    vyoPoint ptSold;

    FurnitureBarLayout bar;
    vyoRect rcArrowA{};
    vyoRect rcArrowB{};
    i32 iBarY = -112;
    i32 iBarSpeed = 0;
    bool bEditMode = false;
    bool bFingerScrolling = false;
    i32 iLastFingerX = 0;
    i32 iScroll = 0;
    f32 fScrollVelocity = 0.0f;
    i32 iContentWidth = 104;
    i32 iMaxScroll = 0;
    bool bAutoScroll = false;
    i32 iAutoScrollTarget = 0;
};

namespace FurnitureState {
// The one instance; ResetAll puts every field back to its start value
// (covered cells are dropped without restoring the map).
FurnitureManagerState& Get();
void ResetAll();
} // namespace FurnitureState
