// No ageing, life steps, births or deaths yet: time leaves the family as it
// is, and a staged death is only kept in the seam.
#include "Villagers/VillagerLifeStandin.h"
#include "Villagers/VillagerManager.h"

void CVillagerManager::AgeAll(bool) {}
void CVillagerManager::LifeStep() {}

void CVillagerManager::Die(i32 iSlot, bool bNotFirst)
{
    VillagerLifeStandin::Record& r = VillagerLifeStandin::State();
    if (r.iDieCalls < (i32)vyoCountOf(r.dieSlots)) {
        r.dieSlots[r.iDieCalls] = iSlot;
        r.dieNotFirst[r.iDieCalls] = bNotFirst;
    }
    ++r.iDieCalls;
}
