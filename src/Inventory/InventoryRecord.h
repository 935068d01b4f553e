#pragma once
// The inventory's block of the game record (1192 bytes, little-endian), the
// same in memory: what the store still has of each consumable, the one-time
// items owned, the outfit offers, the furniture sale and the flea market.
#include "core/vyoRecord.h"
#include "core/vyoTypes.h"

constexpr i32 Inventory_c_iNumConsumables = 225; // ids 0-224
constexpr i32 Inventory_c_iFirstOneTime = 225;
constexpr i32 Inventory_c_iNumOneTime = 205;     // ids 225-429
constexpr i32 Inventory_c_iOutfitTiers = 3;
constexpr i32 Inventory_c_iSalePicks = 3;
constexpr i32 Inventory_c_iFleaPicks = 5;

struct InventoryRecord {
    // Units the store still has, by item id; -1 unlimited.
    i32 stockLeft[Inventory_c_iNumConsumables];
    // One flag per id 225-429. The bytes of the unused ids 380-394 hold the
    // room remodels' bought-before marks (remodel id + 100).
    u8 owned[Inventory_c_iNumOneTime];
    u8 pad[3];
    // The outfit looks offered for items 18-20 and 21-23, and the looks last
    // bought (items 73 and 74).
    i32 boysOffers[Inventory_c_iOutfitTiers];
    i32 girlsOffers[Inventory_c_iOutfitTiers];
    i32 boysLook;
    i32 girlsLook;
    u32 nextOutfitRefresh; // game time
    i32 salePicks[Inventory_c_iSalePicks];
    i32 saleCount;
    u32 nextSale; // game time
    i32 fleaPicks[Inventory_c_iFleaPicks];
    i32 fleaCount;
    // Elapsed real seconds of the next flea market: kept in memory only, so
    // that every start of the application opens a new market.
    u32 nextFlea;
};
static_assert(sizeof(InventoryRecord) == 1192, "the inventory block is 1192 bytes");

// The fields that are saved, in order; the block's last 4 bytes (where
// nextFlea lies in memory) are written as 0 and never read.
extern const vyoRecordField Inventory_c_fields[];
extern const size_t Inventory_c_uNumFields;
