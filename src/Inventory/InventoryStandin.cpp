// Until the store and the item bar draw items, an item's icon and card draw
// nothing; the rest of the inventory is real (Inventory.cpp, StoreLists.cpp).
#include "Inventory/Inventory.h"

void CInventory::DrawItem(vyoPoint, i32, i32, bool, bool, bool, f32) {}
void CInventory::DrawItemCard(i32, const vyoRect&) {}
