#include "Villagers/Villager.h"
#include "Villagers/VillagerManager.h"
#include "Villagers/VillagerManagerStandin.h"

namespace {
// Every slot answers with the spare: there are no villagers yet.
CVillager g_spare;
VillagerManagerStandin::Record& Seam() { return VillagerManagerStandin::State(); }
} // namespace

void CVillagerManager::LoadImages() {}
void CVillagerManager::FreeImages() {}
CVillager& CVillagerManager::GetVillager(i32) { return g_spare; }
void CVillagerManager::AgeAll(bool) { ++Seam().iAgeAllCalls; }
void CVillagerManager::LifeStep() { ++Seam().iLifeStepCalls; }
i32 CVillagerManager::FamilySize() { return Seam().iFamilySize; }
void CVillagerManager::PlaceAll() { ++Seam().iPlaceAllCalls; }

CVillager* CVillagerManager::RandomMovedOutMember()
{
    return Seam().iMovedOutMember < 0 ? nullptr : &GetVillager(Seam().iMovedOutMember);
}

void CVillagerManager::GiveBoostToAll(i32 iBoost, bool)
{
    VillagerManagerStandin::Record& r = Seam();
    if (r.iBoostCalls < (i32)vyoCountOf(r.boosts))
        r.boosts[r.iBoostCalls] = iBoost;
    ++r.iBoostCalls;
}
