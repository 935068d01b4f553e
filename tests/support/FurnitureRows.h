#pragma once
// Benchmarks' crowded houses: iCount pieces of every furniture kind but
// the pets in turn, bought and placed in rows of iColumns from world point
// (200, 300), iDx apart along a row and iDy between rows, every other one
// turned.
#include "Inventory/FurnitureManager.h"
#include "Inventory/FurnitureState.h"

namespace FurnitureRows {

inline void Place(i32 iCount, i32 iColumns, i32 iDx, i32 iDy)
{
    FurnitureManagerState& s = FurnitureState::Get();
    i32 iItem = 430;
    for (i32 i = 0; i < iCount; ++i) {
        while (CFurnitureManager::IsPet(iItem) || iItem > 745)
            iItem = iItem > 745 ? 430 : iItem + 1;
        CFurnitureManager::AddToInventory(iItem++);
        FurnitureRecord& r = s.aRecords[i];
        r.x = 200 + (i % iColumns) * iDx;
        r.y = 300 + (i / iColumns) * iDy;
        r.iRotation = i % 2;
        r.uFlags |= eFurnitureFlag_Placed;
    }
}

} // namespace FurnitureRows
