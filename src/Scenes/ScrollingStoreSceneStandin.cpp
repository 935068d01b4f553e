// Not built yet: no scene is made, so the scene switch shows nothing for
// its id. Instance answers a spare store that the scene switch never
// reaches; it shows no page and grants nothing.
#include "Scenes/ScrollingStoreScene.h"
#include "Scenes/ScrollingStoreSceneStandin.h"

CScrollingStoreScene* CScrollingStoreScene::Get() { return nullptr; }
void CScrollingStoreScene::Destroy() {}

CScrollingStoreScene* CScrollingStoreScene::Instance()
{
    static CScrollingStoreScene s_spare;
    return &s_spare;
}

bool CScrollingStoreScene::ShowItemCategory(i32 iItem)
{
    ScrollingStoreSceneStandin::State().iLastCategoryItem = iItem;
    ++ScrollingStoreSceneStandin::State().iCategoryCalls;
    return false;
}
void CScrollingStoreScene::Draw() {}

void GrantRewardItem(i32 iItem)
{
    ScrollingStoreSceneStandinRecord& r = ScrollingStoreSceneStandin::State();
    if (r.iGranted < (i32)vyoCountOf(r.granted))
        r.granted[r.iGranted] = iItem;
    ++r.iGranted;
}
