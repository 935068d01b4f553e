// Selection and touch: which villager a screen or world point lands on.
#include "Game/theGameState.h"
#include "NPC/Bird.h"
#include "NPC/ButterflyFlock.h"
#include "House/Camera.h"
#include "Villagers/VillagerManagerState.h"

namespace {

constexpr i32 c_iTouchMargin = 10;
// Birds notice a villager this near.
constexpr i32 c_iBirdScareDistance = 150;
// A touch above the head still counts: more above a child's smaller box.
constexpr i32 c_iAdultHeadroom = 24;
constexpr i32 c_iChildHeadroom = 28;

VillagerManagerState& S() { return VillagerManagerState::Get(); }

// Whether the world point lies in v's box grown by the touch margin.
bool BoxHolds(const CVillager& v, vyoPoint pt)
{
    const vyoPoint size = v.Size();
    return pt.x >= v.m_iX - c_iTouchMargin && pt.x <= v.m_iX + size.x + c_iTouchMargin && pt.y >= v.m_iY - c_iTouchMargin
        && pt.y <= v.m_iY + size.y + c_iTouchMargin;
}

} // namespace

void CVillagerManager::Select(i32 iSlot)
{
    for (i32 i = 0; i < VillagerManager_c_iNumMembers; ++i) {
        S().villagers[i].m_bSelected = i == iSlot;
        if (i == iSlot && theGameState::Exists())
            theGameState::Instance()->SetSelectedVillager(iSlot);
    }
}

void CVillagerManager::ClearSelection()
{
    if (theGameState::Exists())
        theGameState::Instance()->SetSelectedVillager(-1);
    for (CVillager& v : S().villagers)
        v.m_bSelected = v.m_bCarried = false;
}

i32 CVillagerManager::VillagerAtPoint(vyoPoint pt, bool bSelect, bool bIncludeWorkers)
{
    ClearSelection();
    const vyoPoint view = Camera.GetOrigin();
    i32 iFound = -1;
    i32 iFoundFeetY = 0;
    for (i32 i = (bIncludeWorkers ? VillagerManager_c_iNumSlots : VillagerManager_c_iNumMembers) - 1; i >= 0; --i) {
        const CVillager& v = S().villagers[i];
        if (!v.IsPresent() || v.m_bIsCopy || !v.IsLiving())
            continue;
        const i32 sx = v.m_iX - view.x;
        const i32 sy = v.m_iY - view.y;
        const vyoPoint size = v.Size();
        const i32 iTop = sy - (v.IsChild() ? c_iChildHeadroom : c_iAdultHeadroom);
        if (pt.x < sx - c_iTouchMargin || pt.x > sx + size.x + c_iTouchMargin || pt.y < iTop
            || pt.y > sy + size.y + c_iTouchMargin)
            continue;
        // The one standing nearest the viewer wins; a tie keeps the first.
        const i32 iFeetY = v.FeetPos().y;
        if (iFound < 0 || iFeetY > iFoundFeetY) {
            iFound = i;
            iFoundFeetY = iFeetY;
        }
    }
    if (iFound >= 0 && bSelect)
        S().villagers[iFound].m_bSelected = true;
    return iFound;
}

CVillager* CVillagerManager::FindVillagerAt(vyoPoint pt, i32 iSkip, bool bIncludeDead)
{
    for (i32 i = 0; i < VillagerManager_c_iNumMembers; ++i) {
        CVillager& v = S().villagers[i];
        if (i != iSkip && v.IsPresent() && (bIncludeDead || v.IsLiving()) && BoxHolds(v, pt))
            return &v;
    }
    return nullptr;
}

CVillager* CVillagerManager::FindPartnerAt(vyoPoint pt, const CVillager* pExclude)
{
    for (i32 i = VillagerManager_c_iNumMembers - 1; i >= 0; --i) {
        CVillager& v = S().villagers[i];
        if (&v != pExclude && v.IsPresent() && BoxHolds(v, pt) && v.m_aActions[0].kind == eAction_Pose)
            return &v;
    }
    return nullptr;
}

// The butterflies flee from every member's feet; the first member who
// startles a bird ends the round.
bool CVillagerManager::ScareBirds()
{
    for (i32 i = 0; i < VillagerManager_c_iNumMembers; ++i) {
        CVillager& v = S().villagers[i];
        if (!v.IsPresent())
            continue;
        CButterflyFlock::ScareNear(v.FeetPos());
        if (CBird::ScareNear(vyoPoint(v.m_iX, v.m_iY), c_iBirdScareDistance) > 0)
            return true;
    }
    return false;
}
