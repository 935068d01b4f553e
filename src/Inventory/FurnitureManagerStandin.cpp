// Until placed furniture exists its record block is kept as loaded by the
// record-block table, and these hooks are not in it. The family owns no
// piece and no piece is ever dragged or hit. The definitions and
// footprints are real (FurnitureDefs.cpp, FurnitureFootprints.cpp), and so
// are the use slots, the switching and the touch-to-use rules
// (FurnitureUseSlots*.cpp).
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

i32 CFurnitureManager::GetRecordCount() { return 0; }
bool CFurnitureManager::IsPlaced(i32) { return false; }
i32 CFurnitureManager::CountPlaced() { return FurnitureManagerStandin::State().iPlaced; }
bool CFurnitureManager::IsPetLimitReached() { return false; }
void CFurnitureManager::RemoveAllFromMap()
{
    if (FurnitureManagerStandin::State().pRemoveAllFromMap)
        FurnitureManagerStandin::State().pRemoveAllFromMap();
}

void CFurnitureManager::RestampAll()
{
    if (FurnitureManagerStandin::State().pRestampAll)
        FurnitureManagerStandin::State().pRestampAll();
}

void CFurnitureManager::SetEditMode(bool) {}
bool CFurnitureManager::IsEditMode() { return false; }
void CFurnitureManager::CloseInventoryBar() {}
i32 CFurnitureManager::GetInventoryBarY() { return 0; }
void CFurnitureManager::UpdateInventoryBar() {}
void CFurnitureManager::DrawInventoryBar() {}
bool CFurnitureManager::ScrollInventoryBar(i32) { return false; }
bool CFurnitureManager::OnTouch(vyoPoint) { return false; }
i32 CFurnitureManager::HitTest(vyoPoint) { return -1; }
bool CFurnitureManager::PickUp(vyoPoint, i32) { return false; }
void CFurnitureManager::BeginMove() {}
void CFurnitureManager::MoveDragged(vyoPoint) {}
bool CFurnitureManager::IsDragging() { return false; }
i32 CFurnitureManager::GetDraggedItem() { return 0; }
bool CFurnitureManager::IsOverInventoryBar() { return false; }
bool CFurnitureManager::TryStowDragged() { return false; }
void CFurnitureManager::DropFurniture() {}
void CFurnitureManager::QueueDrawElements() {}
