// The scenes' further operations before their scenes exist.
#include "Scenes/ScrollingStoreScene.h"
#include "Scenes/Ball.h"
#include "Scenes/MainScene.h"

#include <gtest/gtest.h>

// The campaign actions reach the store through Instance before the store is
// built; it must answer an object, always the same one.
TEST(ScenesOwnerHeaders, StoreInstanceIsNeverNull)
{
    CScrollingStoreScene* pStore = CScrollingStoreScene::Instance();
    ASSERT_NE(pStore, nullptr);
    EXPECT_EQ(CScrollingStoreScene::Instance(), pStore);
    EXPECT_FALSE(pStore->ShowItemCategory(430));
    // The spare is not the scene the scene switch reaches.
    EXPECT_EQ(CScrollingStoreScene::Get(), nullptr);
    GrantRewardItem(430);
}

TEST(ScenesOwnerHeaders, HouseSceneStartsWithNoRequestFromTheVillagers)
{
    theMainScene* pScene = theMainScene::Create();
    EXPECT_FALSE(pScene->m_bPendingEventFlag);
    EXPECT_FALSE(pScene->m_bVillagerEmailFlag);
    EXPECT_EQ(pScene->m_iEmailVillager, -1);
    pScene->OpenDecorMode();
    theMainScene::Destroy();
    EXPECT_EQ(CBall::HitTest(vyoPoint(100, 100)), 0);
}
