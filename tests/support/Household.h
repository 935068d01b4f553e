#pragma once
// A household laid out by hand for tests: members are put straight into
// their slots, without the random draws of a creation.
#include "Villagers/Villager.h"
#include "Villagers/VillagerManager.h"

namespace Household {

// Every slot unused, the death marks and the saved bytes cleared.
inline void Clear()
{
    for (i32 i = 0; i < VillagerManager_c_iNumSlots; ++i) {
        CVillager& v = CVillagerManager::GetVillager(i);
        v.m_bInUse = v.m_bMovedOut = v.m_bIsCopy = v.m_bSelected = v.m_bCarried = false;
    }
}

// A living member at home in slot iSlot.
inline CVillager& Put(i32 iSlot, i32 iAge, i32 iSex)
{
    CVillager& v = CVillagerManager::GetVillager(iSlot);
    v.m_bInUse = true;
    v.m_bMovedOut = v.m_bIsCopy = v.m_bSelected = v.m_bCarried = false;
    v.m_sIdentity.m_iAge = iAge;
    v.m_sIdentity.m_iSex = iSex;
    v.m_sStats.m_iHealth = 90;
    v.m_sStats.m_iPregnantSince = 0;
    v.m_sStats.m_iBabies = 0;
    v.m_sJob.m_iProfession = -1;
    v.m_eCarrying = eCarrying_Nothing;
    v.m_iPose = 0;
    return v;
}

} // namespace Household
