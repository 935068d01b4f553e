#include "Inventory/Inventory.h"
#include "Inventory/InventoryStandin.h"

bool CInventory::IsOwned(i32 iItem)
{
    const InventoryStandin::Record& r = InventoryStandin::State();
    return iItem >= 0 && iItem < (i32)vyoCountOf(r.owned) && r.owned[iItem];
}
