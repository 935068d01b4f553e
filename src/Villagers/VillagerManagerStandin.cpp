// No villagers yet: every slot answers with the spare, nobody is present,
// and the few calls the landed code makes are kept in the seam.
#include "Villagers/VillagerManager.h"
#include "Villagers/Villager.h"
#include "Villagers/VillagerManagerStandin.h"

namespace {
// Villager manager calls get fixed answers here: no match, nobody present, or nothing done. A few
// calls are counted in a shared record, which also supplies the family size and the moved-out
// member, so those answers can be set beforehand and the counts read afterwards. Functions that
// return a villager reference hand out one spare object, so a change made through one slot shows
// through the others.
CVillager g_spare;
VillagerManagerStandin::Record& Seam() { return VillagerManagerStandin::State(); }

// The least a pick answers: no match.
void NoMatches(i32* piCount)
{
    // The pointer is optional; zeroing the count keeps it in step with the null result returned
    // beside it.
    if (piCount)
        *piCount = 0;
}
} // namespace

void CVillagerManager::LoadImages() {}
void CVillagerManager::FreeImages() {}
void CVillagerManager::Reset() {}
void CVillagerManager::ResetHousehold() {}
CVillager& CVillagerManager::GetVillager(i32) { return g_spare; }
CVillager& CVillagerManager::GetMember(i32) { return g_spare; }
bool CVillagerManager::IsPresent(i32, bool) { return false; }

// Only the number of calls is kept; the argument is dropped.
void CVillagerManager::AgeAll(bool) { ++Seam().iAgeAllCalls; }
void CVillagerManager::LifeStep() { ++Seam().iLifeStepCalls; }
void CVillagerManager::Die(i32, bool) {}
vyoPoint CVillagerManager::GetDeathSpot() { return vyoPoint(); }
i32 CVillagerManager::GetDeathFacing() { return 0; }
vyoPoint CVillagerManager::GetGatheringPoint() { return vyoPoint(); }

// Setting a family size does not change the answers below: with 3 set, there are still no adults,
// dependants or spouses.
i32 CVillagerManager::FamilySize() { return Seam().iFamilySize; }
i32 CVillagerManager::CountDependants() { return 0; }
i32 CVillagerManager::CountAdults() { return 0; }
bool CVillagerManager::CanHaveMoreChildren() { return false; }
CVillager* CVillagerManager::GetWife() { return nullptr; }
CVillager* CVillagerManager::GetHusband() { return nullptr; }

CVillager* CVillagerManager::FindMemberDoing(i32) { return nullptr; }

CVillager* CVillagerManager::FindAnyMemberDoing(i32, bool, i32& riCount)
{
    // A reference cannot be null, so this count is set without the test in NoMatches.
    riCount = 0;
    return nullptr;
}

bool CVillagerManager::IsAnyoneHolding(i32) { return false; }

i32 CVillagerManager::RandomMember(bool) { return -1; }
i32 CVillagerManager::RandomChild() { return -1; }
i32 CVillagerManager::RandomMemberUpToAge(i32, i32) { return -1; }

CVillager* CVillagerManager::RandomMemberByFlags(i32, i32, i32* piCount)
{
    NoMatches(piCount);
    return nullptr;
}

CVillager* CVillagerManager::RandomMemberInAgeRange(i32, i32, i32, i32* piCount)
{
    NoMatches(piCount);
    return nullptr;
}

CVillager* CVillagerManager::RandomMovedOutMember()
{
    // Any slot from 0 up yields the same spare, so the value only decides between a villager and
    // nobody.
    return Seam().iMovedOutMember < 0 ? nullptr : &GetVillager(Seam().iMovedOutMember);
}

void CVillagerManager::UpdateAll() {}
void CVillagerManager::StartBehaviorForAll(i32, i32, i32, i32, i32* piCount, i32) { NoMatches(piCount); }
void CVillagerManager::StartBehaviorForChildren(i32) {}
void CVillagerManager::CheerChildren(i32) {}
void CVillagerManager::ReplaceBehavior(i32, i32) {}
void CVillagerManager::InfectAll(i32, i32) {}
void CVillagerManager::AddEnergyToAll(i32, bool) {}
void CVillagerManager::AddMoodToAll(i32, bool) {}

void CVillagerManager::GiveBoostToAll(i32 iBoost, bool)
{
    VillagerManagerStandin::Record& r = Seam();
    // After ten calls the array holds the first eight boosts while the count says 10, so a reader
    // must stop at the array's capacity.
    if (r.iBoostCalls < (i32)vyoCountOf(r.boosts))
        r.boosts[r.iBoostCalls] = iBoost;
    ++r.iBoostCalls;
}

void CVillagerManager::PlaceAll() { ++Seam().iPlaceAllCalls; }
bool CVillagerManager::IsSpotGroupFree(i32) { return false; }
bool CVillagerManager::ScareBirds() { return false; }

void CVillagerManager::Select(i32) {}
void CVillagerManager::ClearSelection() {}
i32 CVillagerManager::VillagerAtPoint(vyoPoint, bool, bool) { return -1; }
CVillager* CVillagerManager::FindVillagerAt(vyoPoint, i32, bool) { return nullptr; }
void CVillagerManager::QueueDraw() {}

i32 CVillagerManager::AddVillager(i32, i32, i32) { return -1; }
i32 CVillagerManager::AddAdopted(const CVillager&) { return -1; }
i32 CVillagerManager::CloneVillager(CVillager&) { return -1; }
void CVillagerManager::SpawnWorkers(i32) {}
