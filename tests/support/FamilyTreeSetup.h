#pragma once
// A family tree laid out for tests: n generations headed by household
// slot 0, the newest with c children taken from the next slots.
#include "Villagers/FamilyTree.h"
#include "Villagers/Villager.h"
#include "Villagers/VillagerManager.h"

namespace FamilyTreeSetup {

inline void Make(i32 iGenerations, i32 iChildren)
{
    CFamilyTree::Clear();
    for (i32 g = 0; g < iGenerations; ++g) {
        CVillager& head = CVillagerManager::GetVillager(0);
        if (g == 0)
            CFamilyTree::StartNewGeneration(head);
        else
            CFamilyTree::StartGeneration(head, -1);
    }
    if (iGenerations == 0)
        return;
    for (i32 c = 0; c < iChildren; ++c)
        CFamilyTree::AddChild(CVillagerManager::GetVillager(1 + c));
}

} // namespace FamilyTreeSetup
