// Until the use slots exist no piece is ever switched on or reserved:
// searches find nothing and a touch outside edit mode passes through. The
// records, the decorate bar and the drawing are real
// (FurnitureManager*.cpp), and so are the definitions and footprints.
#include "Inventory/FurnitureManager.h"

bool CFurnitureManager::IsInUse(i32) { return false; }
void CFurnitureManager::SetInUse(i32, bool, i32, i32, i32, i32, i32) {}

bool CFurnitureManager::ReserveUseSlot(i32, CVillager&, FurnitureSpot& spot, bool, i32, bool)
{
    spot.iHotSpot = 0;
    return false;
}

bool CFurnitureManager::FindHotSpot(i32, vyoPoint, FurnitureSpot& spot, bool, i32)
{
    spot.iHotSpot = 0;
    return false;
}

bool CFurnitureManager::OnTouchToUse(vyoPoint) { return false; }
void CFurnitureManager::UpdateAutoOff() {}
void CFurnitureManager::RestartUseEffects() {}
