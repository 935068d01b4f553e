#include "Scenes/HouseSceneDrops.h"
#include "Collectables/Collectable.h"
#include "House/Camera.h"
#include "House/ContentMap.h"
#include "NPC/Pet.h"
#include "NPC/PetManager.h"
#include "Villagers/DropHandlers.h"
#include "Villagers/Villager.h"
#include "Villagers/VillagerManager.h"
#include "core/vyoEventHandler.h"
#include "core/vyoRandom.h"
#include <algorithm>
#include <cstdlib>

namespace {

// A finger that moves this far is carrying, not tapping.
constexpr i32 c_iTapSlop = 8;
// The hand holds a villager by the head: its feet hang this far below.
constexpr i32 c_iFeetBelowFinger = 60;
// Where a dropped villager lands, and where its room is read.
constexpr i32 c_iLandBelowFeet = 20;
constexpr i32 c_iRoomAboveFeet = 10;
constexpr i32 c_iWorldEdge = 2047;
constexpr i32 c_iPetSpeed = 200;
constexpr i32 c_iPetPose = 18;

struct Hand {
    i32 iVillager = -1;
    vyoPoint ptDown;
    bool bCarrying = false;
};
Hand s_hand;

vyoPoint ToWorld(vyoPoint ptScreen)
{
    const vyoPoint o = Camera.GetOrigin();
    return vyoPoint(ptScreen.x + o.x, ptScreen.y + o.y);
}

void CarryTo(CVillager& v, vyoPoint ptScreen)
{
    const vyoPoint w = ToWorld(ptScreen);
    v.SetFeetPos(vyoPoint(w.x, w.y + c_iFeetBelowFinger));
}

// The pet comes to sit beside the villager that strokes it.
void SendPetTo(CPet& pet, vyoPoint ptVillager)
{
    CPetActionQueue& actions = pet.GetActions();
    actions.Clear(pet);
    const vyoPoint ptBeside(ptVillager.x - 35, ptVillager.y - 10);
    if (!ContentMap.IsBlocking(ptBeside))
        actions.PushGoTo(ptBeside, c_iPetSpeed, false);
    actions.PushAnim(12 + RandomInt(3), c_iPetPose);
    actions.StartStep(pet);
}

void PutDown(CVillager& v)
{
    v.Drop();
    const vyoPoint ptFeet = v.FeetPos();
    const vyoPoint ptLand(std::clamp(ptFeet.x, 0, c_iWorldEdge), std::clamp(ptFeet.y + c_iLandBelowFeet, 0, c_iWorldEdge));
    const i32 iLandRoom = ContentMap.GetRoom(ptLand);
    v.SetFeetPos(ContentMap.FindOpenPosition(ptLand, CDropHandlers::SnapZone(iLandRoom), true));
    if (CCollectable::CollectAt(v))
        return;
    const vyoPoint ptAt = v.FeetPos();
    if (CPet* pPet = CPetManager::FindPetNear(ptAt, -1)) {
        v.SetBehavior(eBehavior_Pet, nullptr);
        SendPetTo(*pPet, ptAt);
        return;
    }
    // What the room does not take, the villager's own choice takes up on
    // its next tick.
    CDropHandlers::Run(v, ContentMap.GetRoom(vyoPoint(ptAt.x, ptAt.y - c_iRoomAboveFeet)));
}

CVillager* HandVillager()
{
    if (s_hand.iVillager < 0)
        return nullptr;
    CVillager& v = CVillagerManager::GetVillager(s_hand.iVillager);
    return v.IsPresent() ? &v : nullptr;
}

void Release(vyoPoint pt)
{
    CVillager* pV = HandVillager();
    if (pV && s_hand.bCarrying) {
        CarryTo(*pV, pt);
        PutDown(*pV);
    }
    s_hand = Hand();
}

} // namespace

i32 HouseSceneDrops::Carried() { return s_hand.bCarrying ? s_hand.iVillager : -1; }

bool HouseSceneDrops::OnMouse(i32 iType, vyoPoint pt)
{
    switch (iType) {
    case eMouse_Down:
        s_hand = Hand();
        s_hand.iVillager = CVillagerManager::VillagerAtPoint(pt, true, true);
        // A member touched is the one the game's panels and rooms speak of.
        if (s_hand.iVillager >= 0 && s_hand.iVillager < VillagerManager_c_iNumMembers)
            CVillagerManager::Select(s_hand.iVillager);
        s_hand.ptDown = pt;
        return s_hand.iVillager >= 0;
    case eMouse_Move: {
        CVillager* pV = HandVillager();
        if (!pV)
            return false;
        const bool bMoved = std::abs(pt.x - s_hand.ptDown.x) > c_iTapSlop || std::abs(pt.y - s_hand.ptDown.y) > c_iTapSlop;
        if (!s_hand.bCarrying && bMoved) {
            s_hand.bCarrying = true;
            pV->PickUp();
        }
        if (s_hand.bCarrying)
            CarryTo(*pV, pt);
        return true;
    }
    case eMouse_Up: {
        const bool bMine = HandVillager() != nullptr;
        Release(pt);
        return bMine;
    }
    default:
        return false;
    }
}

void HouseSceneDrops::OnActivate(bool)
{
    // A scene switch mid-carry lets go where the villager hangs; the room
    // there does nothing with it.
    if (CVillager* pV = s_hand.bCarrying ? HandVillager() : nullptr)
        pV->Drop();
    s_hand = Hand();
}
