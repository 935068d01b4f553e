/*
 * Lets the player tap or carry a pet and passes the pets' ticks and drawing to the manager. A
 * press stores the pet and the point in s_hand, a long enough move turns it into a carry, and the
 * release drops or taps the pet and empties the hand. In between, Update keeps a carried pet under
 * the finger.
 */
#include "Scenes/HouseScenePets.h"
#include "Game/GameClock.h"
#include "House/Camera.h"
#include "NPC/Pet.h"
#include "NPC/PetManager.h"
#include "Scenes/HouseSceneDrops.h"
#include "core/vyoEventHandler.h"
#include <cstdlib>

namespace {

// A finger that moves more than this on either axis is carrying, not
// tapping.
constexpr i32 c_iTapSlop = 14;
// A carried pet's feet hang this far below the hang point.
constexpr i32 c_iBelowHang = 20;

// iPet is -1 while no pet is held. ptHang is in screen pixels, so the world position must be
// worked out again whenever the view moves.
struct Hand {
    i32 iPet = -1;
    vyoPoint ptDown;
    vyoPoint ptHang;
    bool bCarrying = false;
};
Hand s_hand;

// The pet hangs where a carried villager would, wherever the view scrolls.
void HangAt(CPet& pet)
{
    const vyoPoint o = Camera.GetOrigin();
    pet.SetFeetPosition(vyoPoint(s_hand.ptHang.x + o.x, s_hand.ptHang.y + o.y + c_iBelowHang));
}

void CarryTo(CPet& pet, vyoPoint ptScreen)
{
    s_hand.ptHang = HouseSceneDrops::HangBelow(ptScreen);
    HangAt(pet);
}

} // namespace

void HouseScenePets::Update()
{
    // Runs even while the clock is frozen, so a carried pet follows the scrolling view during a
    // pause. The pet may have gone since the press, hence the check.
    if (s_hand.bCarrying && CPetManager::IsValidPet(s_hand.iPet))
        HangAt(CPetManager::GetPet(s_hand.iPet));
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
        // Measured from the press point, each axis by itself: 14 pixels across and 14 down is
        // still a tap, 15 on one axis is a carry.
        const bool bMoved = std::abs(pt.x - s_hand.ptDown.x) > c_iTapSlop || std::abs(pt.y - s_hand.ptDown.y) > c_iTapSlop;
        // Once set, the carry lasts until release, so OnPickedUp runs once and moving back to the
        // start does not make it a tap.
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
