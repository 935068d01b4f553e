#include "Scenes/HouseSceneDrops.h"
#include "Game/theGameState.h"
#include "House/Camera.h"
#include "House/WorldMap.h"
#include "Inventory/ItemIds.h"
#include "Inventory/ItemToolbar.h"
#include "Scenes/Ball.h"
#include "Scenes/HouseSceneDropHints.h"
#include "Scenes/HouseSceneDropRules.h"
#include "Scenes/HouseSceneTaps.h"
#include "Scenes/HouseSceneTouchCapture.h"
#include "Inventory/FurnitureManager.h"
#include "NPC/PetManager.h"
#include "Utils/SoundBank.h"
#include "Utils/SoundIds.h"
#include "Utils/StatusLine.h"
#include "Utils/StringIds.h"
#include "Villagers/FloatingAnim.h"
#include "core/vyoRandom.h"
#include "TutorialTips/TutorialTip.h"
#include "Utils/Platform.h"
#include "Villagers/Villager.h"
#include "Villagers/VillagerManager.h"
#include "core/vyoEventHandler.h"
#include <algorithm>
#include <cstdlib>

namespace {

// A finger that moves more than this on either axis is carrying, not
// tapping.
constexpr i32 c_iLiftSlop = 14;
// How far above the finger a carried villager hangs (further on a phone,
// where the finger hides more).
constexpr i32 c_iCarryLift = 128;
constexpr i32 c_iCarryLiftPhone = 148;
// The hang point keeps this far inside the view (more at the bottom, where
// the villager's body hangs).
constexpr i32 c_iHangMargin = 20;
constexpr i32 c_iHangMarginBottom = 60;
// The view scrolls toward the hang point by a twentieth of its distance
// from the view's centre each frame.
constexpr i32 c_iScrollDivisor = 20;
// The carried villager's top-left corner from the hang point, at full size.
constexpr i32 c_iHangLeft = -25;
constexpr i32 c_iHangTop = -19;

constexpr i32 c_iWideShift = 142;
constexpr i32 c_iLiftTip = eTTipInfo6;
constexpr i32 c_iHints = 60;
constexpr i32 c_iMailIcon = 30;
constexpr vyoPoint c_ptComputer(1640, 1041);

struct Hand {
    i32 iPressed = -1; // pressed, not yet lifted
    i32 iCarried = -1;
    vyoPoint ptDown;
    vyoPoint ptHang;
};
Hand s_hand;

CVillager* Present(i32 iSlot)
{
    if (iSlot < 0 || !CVillagerManager::IsPresent(iSlot, true))
        return nullptr;
    return &CVillagerManager::GetVillager(iSlot);
}

vyoRect View() { return vyoRect{ViewOffset.x, ViewOffset.y, ViewSize.x, ViewSize.y}; }

bool InView(vyoPoint pt)
{
    const vyoRect rc = View();
    return pt.x >= rc.x1 && pt.x <= rc.x2 && pt.y >= rc.y1 && pt.y <= rc.y2;
}

i32 CarryLift() { return CPlatform::IsPhoneIdiom() ? c_iCarryLiftPhone : c_iCarryLift; }

vyoPoint ToWorld(vyoPoint ptScreen)
{
    const vyoPoint o = Camera.GetOrigin();
    return vyoPoint(ptScreen.x + o.x, ptScreen.y + o.y);
}

// The carried villager's top-left corner at the hang point, scaled for a
// child (each product truncated toward zero).
void HangAt(CVillager& v)
{
    const vyoPoint w = ToWorld(s_hand.ptHang);
    const f32 fScale = v.Scale();
    v.m_iX = w.x + (i32)(c_iHangLeft * fScale);
    v.m_iY = w.y + (i32)(c_iHangTop * fScale);
}

// The wooden sign beside the bar gives a hint.
bool InTipSpot(vyoPoint pt)
{
    const i32 iShift = theGameState::Exists() && theGameState::Instance()->IsWideLayout() ? c_iWideShift : 0;
    return pt.x >= iShift + 171 && pt.x <= iShift + 221 && pt.y >= 488 && pt.y <= 584;
}

// The blinking mail icon: the view goes to the computer, where a villager
// dropped reads the message.
void GoToTheMail()
{
    if (theGameState::Exists())
        theGameState::Instance()->SetLastSelectedVillager(-1);
    CVillagerManager::ClearSelection();
    Camera.CenterOn(c_ptComputer, true);
    CStatusLine::ShowString(eString_DragToTheComputer, -1);
}

// The villager selected before the touch stays the last selected one.
void RememberSelection()
{
    if (!theGameState::Exists())
        return;
    theGameState* pState = theGameState::Instance();
    if (pState->GetSelectedVillager() >= 0)
        pState->SetLastSelectedVillager(pState->GetSelectedVillager());
}

bool Down(vyoPoint pt)
{
    s_hand = Hand();
    s_hand.ptDown = s_hand.ptHang = pt;
    if (!InView(pt)) {
        HouseSceneTouchCapture::Take();
        if (InTipSpot(pt)) {
            CSoundBank::Play(eSound_ButtonWoodtap);
            CStatusLine::ShowString(eString_Text2823 + RandomInt(c_iHints), -1);
        }
        return false;
    }
    RememberSelection();
    const i32 iHit = CVillagerManager::VillagerAtPoint(pt, true, true);
    if (theGameState::Exists())
        theGameState::Instance()->SetSelectedVillager(iHit);
    if (iHit < 0 && CBall::HitTest(pt) == eItem_Ball) {
        CBall::PickUp();
        CItemToolbar::HoldItem(eItem_Ball);
        return true;
    }
    HouseSceneTouchCapture::Take();
    s_hand.iPressed = iHit;
    if (iHit >= 0) {
        // The tutorial's next step: lifting a villager.
        if (!CTutorialTip::WasDisplayed(c_iLiftTip))
            CTutorialTip::Queue(c_iLiftTip, 0, false);
        return true;
    }
    if (CFloatingAnim::HitTest(pt, c_iMailIcon, 1))
        GoToTheMail();
    else if (CPetManager::HitTest(pt) < 0 && !CFurnitureManager::IsEditMode())
        HouseSceneTaps::OnTapHouse(ToWorld(pt));
    // The pets and the camera drag take it from here.
    return false;
}

void Lift(CVillager& v)
{
    s_hand.iPressed = -1;
    s_hand.iCarried = v.m_iId;
    HouseSceneDropRules::Lift(v);
}

void Carry(CVillager& v, vyoPoint pt)
{
    s_hand.ptHang = HouseSceneDrops::HangBelow(pt);
    HangAt(v);
    if (CWorldMap::IsInside(v.FeetPos()))
        HouseSceneDropHints::Show(v);
}

bool Move(vyoPoint pt)
{
    if (CVillager* pV = Present(s_hand.iPressed)) {
        const bool bFar = std::abs(pt.x - s_hand.ptDown.x) > c_iLiftSlop || std::abs(pt.y - s_hand.ptDown.y) > c_iLiftSlop;
        if (bFar && pV->IsLiving())
            Lift(*pV);
    }
    CVillager* pV = Present(s_hand.iCarried);
    if (!pV)
        return s_hand.iPressed >= 0;
    Carry(*pV, pt);
    return true;
}

bool Up()
{
    CVillager* pV = Present(s_hand.iCarried);
    const bool bMine = pV || s_hand.iPressed >= 0;
    s_hand = Hand();
    if (pV)
        HouseSceneDropRules::Drop(*pV);
    return bMine;
}

} // namespace

i32 HouseSceneDrops::Carried() { return s_hand.iCarried; }

vyoPoint HouseSceneDrops::HangBelow(vyoPoint pt)
{
    const vyoRect rc = View();
    const vyoPoint hang(std::clamp(pt.x, rc.x1 + c_iHangMargin, rc.x2 - c_iHangMargin),
                        std::clamp(pt.y - CarryLift(), rc.y1 + c_iHangMargin, rc.y2 - c_iHangMarginBottom));
    if (!Camera.IsEasing()) {
        const vyoPoint c((rc.x1 + rc.x2) / 2, (rc.y1 + rc.y2) / 2);
        Camera.SetVelocity(vyoPoint((hang.x - c.x) / c_iScrollDivisor, (hang.y - c.y) / c_iScrollDivisor));
    }
    return hang;
}
vyoPoint HouseSceneDrops::HangPoint() { return s_hand.ptHang; }

void HouseSceneDrops::Update()
{
    if (CVillager* pV = Present(s_hand.iCarried))
        HangAt(*pV);
}

bool HouseSceneDrops::OnMouse(i32 iType, vyoPoint pt)
{
    switch (iType) {
    case eMouse_Down: return Down(pt);
    case eMouse_Move: return Move(pt);
    case eMouse_Up: return Up();
    default: return false;
    }
}

void HouseSceneDrops::OnActivate(bool)
{
    // A scene switch mid-carry lets go where the villager hangs; the room
    // there does nothing with it.
    if (CVillager* pV = Present(s_hand.iCarried))
        pV->Drop();
    s_hand = Hand();
}
