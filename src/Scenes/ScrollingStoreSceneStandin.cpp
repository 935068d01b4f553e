// Not built yet: no scene is made, so the scene switch shows nothing for
// its id. Instance answers a spare store that the scene switch never
// reaches; it shows no page and grants nothing.
#include "Scenes/ScrollingStoreScene.h"

CScrollingStoreScene* CScrollingStoreScene::Get() { return nullptr; }
void CScrollingStoreScene::Destroy() {}

CScrollingStoreScene* CScrollingStoreScene::Instance()
{
    static CScrollingStoreScene s_spare;
    return &s_spare;
}

bool CScrollingStoreScene::ShowItemCategory(i32) { return false; }
void CScrollingStoreScene::Draw() {}

void GrantRewardItem(i32) {}
