#pragma once
// A full household as a long game has it, made through the manager as the
// game makes villagers: 30 members from babies to elders (a profession from
// age 340 on), five workers, the maid and the gardener.
#include "Villagers/Villager.h"
#include "Villagers/VillagerManager.h"

namespace FullHousehold {

inline void Make()
{
    for (i32 i = 0; i < VillagerManager_c_iNumMembers; ++i)
        if (!CVillagerManager::GetMember(i).m_bInUse)
            CVillagerManager::AddVillager(-1, i % 2, 40 + 40 * i);
    CVillagerManager::SpawnWorkers(eBehavior_Celebrate);
    CVillagerManager::SpawnWorkers(eBehavior_DoMaidServices);
    CVillagerManager::SpawnWorkers(eBehavior_DoGardeningServices);
}

// Everybody stands in a grid inside the view whose top-left world point is
// origin, as a family gathered in one room.
inline void GatherInView(vyoPoint origin)
{
    for (i32 i = 0; i < VillagerManager_c_iNumSlots; ++i) {
        CVillager& v = CVillagerManager::GetVillager(i);
        v.m_iX = origin.x + 100 + (i % 10) * 60;
        v.m_iY = origin.y + 40 + (i / 10) * 120;
    }
}

} // namespace FullHousehold
