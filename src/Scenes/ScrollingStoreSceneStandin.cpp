// Not built yet: no scene is made, so the scene switch shows nothing for
// its id.
#include "Scenes/ScrollingStoreScene.h"

CScrollingStoreScene* CScrollingStoreScene::Get() { return nullptr; }
void CScrollingStoreScene::Destroy() {}
