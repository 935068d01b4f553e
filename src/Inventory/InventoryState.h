#pragma once
// What the two halves of the inventory share: the item table and the saved
// record (Inventory.cpp), and the store's lists (StoreLists.cpp).
#include "Inventory/InventoryRecord.h"
#include "core/vyoTypes.h"

struct ItemRow {
    const char* szName;
    // -1 unlimited, 1 one-time, 10000 the gloves, 0 an unused row.
    i32 stock;
    i32 units;
    i32 price;
    i32 level;
    i32 nameText;
    i32 descText;
    i32 repair;
};

constexpr i32 Inventory_c_iNumItems = 430; // ids 0-429

namespace InventoryState {

// The row of item iItem (0-429); the empty row 0 for any other id.
const ItemRow& Item(i32 iItem);
InventoryRecord& Record();
bool IsOneTime(i32 iItem);

// The store's lists: the outfit offers drawn again (bForced, or when they
// are due); the sorted lists marked for sorting again; everything the lists
// keep for the run forgotten.
void RefreshOutfits(bool bForced);
void MarkSortedStale();
void ForgetRunLists();

} // namespace InventoryState
