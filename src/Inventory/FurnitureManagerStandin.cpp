// Until the furniture manager exists its record block is kept as loaded
// by the record-block table, and these hooks are not in it.
#include "Inventory/FurnitureManager.h"
#include "Inventory/FurnitureManagerStandin.h"

void CFurnitureManager::Reset() {}
bool CFurnitureManager::Load(const u8*) { return true; }
bool CFurnitureManager::Save(u8*) { return true; }

void CFurnitureManager::AddToInventory(i32 iItem)
{
    ++FurnitureManagerStandin::State().iAdded;
    FurnitureManagerStandin::State().iLastItem = iItem;
}
