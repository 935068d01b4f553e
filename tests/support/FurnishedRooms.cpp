/*
 * Fills the furniture records by cycling through item numbers and writing positions straight into
 * them, optionally after driving the game into the house.
 */
#include "support/FurnishedRooms.h"
#include "Game/theGameState.h"
#include "Inventory/FurnitureManager.h"
#include "Inventory/FurnitureState.h"
#include "support/HouseGame.h"

namespace FurnishedRooms {

void PlaceEveryKind() { PlaceKinds(Furniture_c_iMaxRecords); }

void PlaceKinds(i32 iCount)
{
    CFurnitureManager::Reset();
    FurnitureManagerState& s = FurnitureState::Get();
    i32 iItem = 430;
    for (i32 i = 0; i < iCount && i < Furniture_c_iMaxRecords; ++i) {
        // Items run from 430 to 745 without the pets, then start over, so kinds repeat.
        while (CFurnitureManager::IsPet(iItem) || iItem > 745)
            iItem = iItem > 745 ? 430 : iItem + 1;
        CFurnitureManager::AddToInventory(iItem++);
        FurnitureRecord& r = s.aRecords[i];
        // Rows hold 32 pieces: index 33 lands at (252, 400), turned.
        r.x = 200 + (i % 32) * 52;
        r.y = 300 + (i / 32) * 100;
        r.iRotation = i % 2;
        r.uFlags |= eFurnitureFlag_Placed;
    }
}

bool EnterAndFurnish(HouseGame& game)
{
    if (!game.Start() || !game.FramesUntil(eScene_Menu, 200) || !game.EnterHouse())
        return false;
    PlaceEveryKind();
    return true;
}

} // namespace FurnishedRooms
