// The pets before they exist: any pet index reaches
// a usable spare, and no pet is ever found or taken in.
#include "NPC/PetManager.h"
#include "NPC/Pet.h"

#include <gtest/gtest.h>

TEST(NpcOwnerHeaders, EveryPetIndexReachesTheSpare)
{
    CPet& spare = CPetManager::GetPet(-1);
    for (i32 iIndex : {0, CPetManager::c_iMaxPets - 1, CPetManager::c_iMaxPets, 1000}) {
        EXPECT_EQ(&CPetManager::GetPet(iIndex), &spare) << iIndex;
        EXPECT_FALSE(CPetManager::IsValidPet(iIndex)) << iIndex;
    }
    // What the house scene does to a pet next to a dropped villager.
    spare.GetActions().Clear(spare);
    spare.GetActions().PushGoTo(vyoPoint(100, 200), 200, false);
    spare.GetActions().PushAnim(12, 18);
    spare.GetActions().StartStep(spare);
    spare.OnDropped();
}

TEST(NpcOwnerHeaders, NoPetIsFoundOrTakenIn)
{
    EXPECT_EQ(CPetManager::CountPets(), 0);
    EXPECT_EQ(CPetManager::AddPet(CPetManager::c_iFirstKind, 0, 0), -1);
    EXPECT_EQ(CPetManager::HitTest(vyoPoint(50, 50)), -1);
    EXPECT_EQ(CPetManager::FindPetNear(vyoPoint(50, 50), -1), nullptr);
}
