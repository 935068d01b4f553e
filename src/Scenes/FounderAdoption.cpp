/*
 * Starts a new family with one random founder: the household is emptied before the newcomer is
 * added, and the returned slot then serves for behaviour, selection, family tree and camera.
 */
#include "Scenes/FounderAdoption.h"
#include "Game/HouseLink.h"
#include "Game/theGameState.h"
#include "House/Camera.h"
#include "Villagers/FamilyTree.h"
#include "Villagers/Villager.h"
#include "Villagers/VillagerManager.h"
#include "Villagers/VillagerPlans.h"
#include "core/vyoRandom.h"

namespace {
// The house opens on the founder: the camera's origin that puts its feet at
// the centre of the view.
void ShowFounder(const CVillager& founder)
{
    const vyoPoint feet = founder.FeetPos();
    HouseLink::PutCamera(vyoPoint(feet.x - ViewOffset.x - Camera.GetViewWidth() / 2,
                                  feet.y - ViewOffset.y - Camera.GetViewHeight() / 2));
}
} // namespace

void FounderAdoption::AdoptFounder()
{
    CVillagerManager::ResetHousehold();
    static CVillager s_candidate;
    const i32 iSexRoll = RandomInt(2);
    const i32 iYears = RandomInt(6);
    // Age counts 20 units to a shown year: 480 is 24, and a roll of 5 gives 580, or 29.
    s_candidate.Create(-1, iSexRoll == 0 ? 1 : 0, 480 + 20 * iYears, nullptr, nullptr, 0, 0, 0, vyoPoint());
    const i32 iSlot = CVillagerManager::AddAdopted(s_candidate);
    // Without a slot there is no founder to select or show, and the household stays as the reset
    // left it.
    if (iSlot < 0)
        return;
    CVillager& founder = CVillagerManager::GetMember(iSlot);
    CVillagerPlans::Clear(founder, founder, false);
    founder.SetBehavior(eBehavior_CheckOutHouse, nullptr);
    CVillagerManager::Select(iSlot);
    theGameState::Instance()->SetLastSelectedVillager(iSlot);
    CFamilyTree::StartNewGeneration(founder);
    ShowFounder(founder);
}
