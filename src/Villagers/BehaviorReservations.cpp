// The spot reservations, kept in the game state: one villager at a time
// per place of the house.
#include "Game/theGameState.h"
#include "Villagers/Behaviors.h"

namespace {

// The last spot that a villager's release gives back.
constexpr i32 c_iLastReleasedSpot = 50;

} // namespace

void CBehaviors::ClearReservations()
{
    theGameState* pState = theGameState::Instance();
    for (i32 i = 0; i < GameState_c_iNumReservations; ++i)
        pState->SetReservation(i, -1);
}

void CBehaviors::ReleaseReservations(i32 iVillager)
{
    theGameState* pState = theGameState::Instance();
    for (i32 i = 0; i <= c_iLastReleasedSpot; ++i)
        if (pState->IsReservedBy(i, iVillager))
            pState->SetReservation(i, -1);
}
