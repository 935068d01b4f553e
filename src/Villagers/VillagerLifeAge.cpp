// Ageing: the real time since each member's last ageing becomes age units,
// with limits on how much absence is caught up; grown children without a
// profession move out, and bodies that have lain long enough are removed.
#include "Game/LifeEventQueue.h"
#include "Game/RelativeMail.h"
#include "Villagers/VillagerLife.h"
#include "Game/GameSpeed.h"
#include "Game/GameStats.h"
#include "Game/theGameState.h"
#include "Villagers/FamilyTree.h"
#include "Villagers/Villager.h"
#include "Villagers/VillagerManager.h"
#include "core/vyoGameState.h"

namespace {

constexpr i32 c_iGrownUpAge = 380;
constexpr u32 c_uReposeUnits = 240;
constexpr i64 c_iMostPending = 86400;

// The most of an absence each speed catches up: above its limit the pending
// seconds become its cap, and never more than the absence itself.
struct SpeedCap {
    i32 iSpeed;
    i64 iAbove;
    i64 iCap;
};
constexpr SpeedCap c_caps[] = {{5, 38200, 31000}, {10, 31000, 31000}, {20, 23800, 23800}};
constexpr SpeedCap c_otherCap = {0, 31000, 31000};

i64 CapPending(i64 iPending, i32 iSpeed, bool bNoCaps)
{
    if (iPending > c_iMostPending)
        iPending = c_iMostPending;
    if (bNoCaps)
        return iPending;
    SpeedCap cap = c_otherCap;
    for (const SpeedCap& c : c_caps)
        if (c.iSpeed == iSpeed)
            cap = c;
    return iPending > cap.iAbove ? cap.iCap : iPending;
}

void RemoveBodyWhenDue(CVillager& v, u32 uNow, i32 iSpeed)
{
    const u32 uClock = v.m_sStats.m_uAgeClock;
    const u32 uLain = uNow > uClock ? uNow - uClock : 0;
    if (VillagerLife::AgeUnits(uLain, iSpeed) < c_uReposeUnits)
        return;
    theGameState* pState = theGameState::Instance();
    if (v.m_bSelected || pState->GetSelectedVillager() == v.m_iId) {
        v.m_bSelected = false;
        pState->SetSelectedVillager(-1);
    }
    v.m_bInUse = false;
    CFamilyTree::RemoveVillager(v);
}

void MoveOutGrownChild(CVillager& v)
{
    CVillagerPlans::Clear(v, v, false);
    v.MoveOut();
    CLifeEventQueue::Queue(eLifeEvent_College, v.m_iId, -1);
    CRelativeMail::Schedule();
}

void Age(CVillager& v, u32 uNow, i32 iSpeed, bool bNoCaps)
{
    CVillagerStats& s = v.m_sStats;
    if (uNow < s.m_uAgeClock)
        s.m_uAgeClock = uNow;
    // Wide arithmetic: a long absence or a damaged count never wraps.
    const i64 iBefore = s.m_iPendingSeconds > 0 ? s.m_iPendingSeconds : 0;
    i64 iPending = CapPending(iBefore + (i64)(uNow - s.m_uAgeClock), iSpeed, bNoCaps);
    if (CGameSpeed::IsPausedValue(iSpeed))
        iPending = 0;
    s.m_uAgeClock = uNow;
    const u32 uUnits = VillagerLife::AgeUnits((u32)iPending, iSpeed);
    const i32 iAgeBefore = v.m_sIdentity.m_iAge;
    v.m_sIdentity.AddAge((i32)uUnits);
    if (iAgeBefore < c_iGrownUpAge && v.m_sIdentity.m_iAge >= c_iGrownUpAge && v.m_sJob.Category() == eCareer_None)
        MoveOutGrownChild(v);
    if (v.m_sIdentity.m_iAge > 20 * CGameStats::Get(CGameStats::eWord_OldestAge))
        CGameStats::Set(CGameStats::eWord_OldestAge, v.m_sIdentity.m_iAge / 20);
    iPending -= (i64)uUnits * iSpeed * 60;
    s.m_iPendingSeconds = iPending > 0 ? (i32)iPending : 0;
}

} // namespace

namespace VillagerLife {

u32 AgeUnits(u32 uSeconds, i32 iSpeed) { return iSpeed > 0 ? uSeconds / 60u / (u32)iSpeed : 0; }

} // namespace VillagerLife

void CVillagerManager::AgeAll(bool bNoCaps)
{
    if (!theGameState::Exists())
        return;
    const i32 iSpeed = CGameSpeed::GetStoredSpeed();
    const u32 uNow = vyoGameState::GetElapsedSeconds();
    for (i32 i = 0; i < VillagerManager_c_iNumMembers; ++i) {
        CVillager& v = GetMember(i);
        // A farewell copy lives only for its goodbye.
        if (!v.IsPresent() || v.m_bIsCopy)
            continue;
        if (!v.IsLiving())
            RemoveBodyWhenDue(v, uNow, iSpeed);
        else if (v.m_sStats.m_uAgeClock != 0)
            Age(v, uNow, iSpeed, bNoCaps);
    }
}
