// The spot reservations, kept in the game state: one villager at a time
// per place of the house.
#include "Game/theGameState.h"
#include "Villagers/Behaviors.h"
#include "Villagers/Villager.h"
#include "Villagers/VillagerManager.h"

namespace {

// The last spot that a villager's release gives back.
constexpr i32 c_iLastReleasedSpot = 50;
// The construction site: each crew worker writes its id there, so it names
// the last one to start; the store reads it to tell whether building is
// under way. The crew's slots.
constexpr i32 c_iConstructionSite = 48;
constexpr i32 c_iFirstCrewSlot = VillagerManager_c_iFirstWorker;
constexpr i32 c_iLastCrewSlot = 34;

// Another crew worker still at the house, or -1.
i32 OtherCrewWorker(i32 iVillager)
{
    for (i32 i = c_iFirstCrewSlot; i <= c_iLastCrewSlot; ++i)
        if (i != iVillager && CVillagerManager::GetVillager(i).IsPresent())
            return i;
    return -1;
}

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
    const bool bHeldSite = pState->IsReservedBy(c_iConstructionSite, iVillager);
    for (i32 i = 0; i <= c_iLastReleasedSpot; ++i)
        if (pState->IsReservedBy(i, iVillager))
            pState->SetReservation(i, -1);
    // The site stays taken while any of the crew is still at work: the one
    // named there may leave first, and the site passes to another.
    if (bHeldSite && iVillager >= c_iFirstCrewSlot && iVillager <= c_iLastCrewSlot)
        pState->SetReservation(c_iConstructionSite, OtherCrewWorker(iVillager));
}
