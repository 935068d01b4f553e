#include "Scenes/HouseScenePets.h"
#include "Game/GameClock.h"
#include "House/Camera.h"
#include "NPC/Pet.h"
#include "NPC/PetManager.h"
#include "core/vyoEventHandler.h"
#include <cstdlib>

namespace {

// A finger that moves this far is carrying, not tapping.
constexpr i32 c_iTapSlop = 8;
constexpr i32 c_iBelowFinger = 20;

struct Hand {
    i32 iPet = -1;
    vyoPoint ptDown;
    bool bCarrying = false;
};
Hand s_hand;

void CarryTo(CPet& pet, vyoPoint ptScreen)
{
    const vyoPoint o = Camera.GetOrigin();
    pet.SetFeetPosition(vyoPoint(ptScreen.x + o.x, ptScreen.y + o.y + c_iBelowFinger));
}

} // namespace

void HouseScenePets::Update()
{
    if (!CGameClock::IsFrozen())
        CPetManager::Update();
}

void HouseScenePets::Queue() { CPetManager::QueueDrawElements(); }

bool HouseScenePets::OnMouse(i32 iType, vyoPoint pt)
{
    switch (iType) {
    case eMouse_Down:
        s_hand = Hand();
        s_hand.iPet = CPetManager::HitTest(pt);
        s_hand.ptDown = pt;
        return s_hand.iPet >= 0;
    case eMouse_Move: {
        if (s_hand.iPet < 0 || !CPetManager::IsValidPet(s_hand.iPet))
            return false;
        CPet& pet = CPetManager::GetPet(s_hand.iPet);
        const bool bMoved = std::abs(pt.x - s_hand.ptDown.x) > c_iTapSlop || std::abs(pt.y - s_hand.ptDown.y) > c_iTapSlop;
        if (!s_hand.bCarrying && bMoved) {
            s_hand.bCarrying = true;
            pet.OnPickedUp();
        }
        if (s_hand.bCarrying)
            CarryTo(pet, pt);
        return true;
    }
    case eMouse_Up: {
        if (s_hand.iPet < 0 || !CPetManager::IsValidPet(s_hand.iPet))
            return false;
        CPet& pet = CPetManager::GetPet(s_hand.iPet);
        if (s_hand.bCarrying) {
            CarryTo(pet, pt);
            pet.OnDropped();
        } else {
            pet.OnTapped();
        }
        s_hand = Hand();
        return true;
    }
    default:
        return false;
    }
}
