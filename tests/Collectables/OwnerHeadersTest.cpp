// A floor with nothing on it: every kind in the index may be carried, and
// nothing lies about to collect or clean.
#include "Collectables/Collectable.h"
#include "Collectables/CollectableItem.h"
#include "Villagers/VillagerManager.h"

#include <gtest/gtest.h>

TEST(CollectablesOwnerHeaders, AnyKindMayBeCarriedAndNothingLiesAbout)
{
    CVillager& villager = CVillagerManager::GetVillager(0);
    for (i32 iKind : {0, 79, 115, CCollectable::c_iNumKinds - 1})
        EXPECT_TRUE(CCollectable::StartCarrying(villager, iKind)) << iKind;
    CCollectable::StopCarrying(villager, 79);
    EXPECT_FALSE(CCollectable::CollectAt(villager));

    vyoPoint pt(12, 34);
    EXPECT_FALSE(CCollectableItem::ClaimNearestMess(villager, 115, pt));
    EXPECT_EQ(pt, vyoPoint(12, 34));
    EXPECT_FALSE(CCollectableItem::IsCollectionComplete(79));
    EXPECT_EQ(CCollectableItem::GetSockCount() + CCollectableItem::GetWrapperCount() +
                  CCollectableItem::GetWeedCount() + CCollectableItem::GetCobwebCount() +
                  CCollectableItem::GetDirtSmudgeCount(),
              0);
}
