// Until the catalogue exists the store lists nothing and every item is
// free, unnamed and out of stock; the family owns what a test says. The
// inventory's record block is kept as loaded by the record-block table,
// which these hooks are not in yet.
#include "Inventory/Inventory.h"
#include "Inventory/InventoryStandin.h"

void CInventory::Reset() {}
bool CInventory::Load(const u8*) { return true; }
bool CInventory::Save(u8*) { return true; }

bool CInventory::IsOwned(i32 iItem)
{
    const InventoryStandin::Record& r = InventoryStandin::State();
    return iItem >= 0 && iItem < (i32)vyoCountOf(r.owned) && r.owned[iItem];
}

bool CInventory::IsLocked(i32) { return false; }
i32 CInventory::GetUnlockGeneration(i32) { return 0; }
i32 CInventory::GetPrice(i32) { return 0; }
i32 CInventory::GetPurchaseQuantity(i32) { return 0; }
i32 CInventory::GetStockLeft(i32) { return 0; }
void CInventory::MarkBought(i32) {}
void CInventory::ReturnToStore(i32) {}
bool CInventory::IsRepairItem(i32) { return false; }
i32 CInventory::GetNameTextId(i32) { return 0; }
i32 CInventory::GetDescTextId(i32) { return 0; }
const char* CInventory::GetItemName(i32) { return ""; }
i32 CInventory::GetPurchasedOutfitLook(i32) { return 0; }
i32 CInventory::GetCategorySize(i32) { return 0; }
i32 CInventory::GetCategoryItem(i32, i32) { return 0; }
i32 CInventory::GetCategoryOf(i32) { return c_iNoCategory; }
i32 CInventory::GetIconFrame(i32, i32) { return 0; }
void CInventory::DrawItem(vyoPoint, i32, i32, bool, bool, bool, f32) {}
void CInventory::DrawItemCard(i32, const vyoRect&) {}
