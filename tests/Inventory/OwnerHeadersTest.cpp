// Placed furniture before it exists: searches keep their failure contract
// and nothing is dragged. (The item bar's own tests are ItemToolbarTest.)
#include "Inventory/FurnitureManager.h"
#include "Villagers/VillagerManager.h"

#include <gtest/gtest.h>

// A failed search sets only the hot spot to 0; the caller's serial,
// rotation and point stay as they were.
TEST(InventoryOwnerHeaders, FailedSearchesClearOnlyTheHotSpot)
{
    const FurnitureSpot before{7, 2, vyoPoint(300, 400), 19, 20, 5, true};
    FurnitureSpot found = before;
    EXPECT_FALSE(CFurnitureManager::FindHotSpot(19, vyoPoint(10, 10), found, true, 0));
    FurnitureSpot reserved = before;
    EXPECT_FALSE(CFurnitureManager::ReserveUseSlot(19, CVillagerManager::GetVillager(0), reserved, true, 0, false));
    for (const FurnitureSpot* p : {&found, &reserved}) {
        EXPECT_EQ(p->iHotSpot, 0);
        EXPECT_EQ(p->iSerial, before.iSerial);
        EXPECT_EQ(p->iRotation, before.iRotation);
        EXPECT_EQ(p->ptUse, before.ptUse);
    }
}

TEST(InventoryOwnerHeaders, NoPieceIsDragged)
{
    EXPECT_EQ(CFurnitureManager::GetDraggedItem(), 0);
}
