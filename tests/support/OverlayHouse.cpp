/*
 * Resets the global game, inventory, environment, food and achievement state, then for the full
 * house switches on what the overlay rules look at.
 */
#include "support/OverlayHouse.h"
#include "Achievements/Achievement.h"
#include "Game/FoodSupply.h"
#include "Game/GameRecord.h"
#include "Game/theGameState.h"
#include "House/Environment.h"
#include "Inventory/Inventory.h"

#include <initializer_list>

void OverlayHouse::Empty()
{
    theGameState::Destroy();
    theGameState::Instance();
    CInventory::Reset();
    CEnvironment::Reset();
    CFoodSupply::Reset(false);
    // Takes away whatever food the reset left, so the count ends at zero.
    CFoodSupply::Add(-CFoodSupply::GetFoodCount());
    CAchievement::Reset();
}

void OverlayHouse::EveryRuleFiring()
{
    Empty();
    for (i32 iItem : {280, 288, 285, 293})
        CInventory::MarkBought(iItem);
    for (i32 iItem = 225; iItem <= 265; ++iItem)
        CInventory::MarkBought(iItem);
    theGameState* pState = theGameState::Instance();
    pState->Flag(20).value = 37;
    pState->Flag(eGameFlag_Trash).set = 1;
    CFoodSupply::Add(1000);
    // Groceries are left to the loop below, which starts them once per picture.
    for (i32 iState = 0; iState < CEnvironment::c_iNumStates; ++iState)
        if (iState != 59 && iState != 60 && iState != CEnvironment::c_iGroceries)
            CEnvironment::StartState(static_cast<HouseStateId>(iState));
    for (i32 iPicture : {3, 14, 25, 36})
        CEnvironment::StartGroceryState(CEnvironment::c_iGroceries, iPicture);
    // Packs 900 into the upper 32 bits and 700 into the lower; the cast keeps the shift in 64
    // bits.
    CEnvironment::SetStateValue(13, ((i64)900 << 32) | 700);
}
