// Not built yet: no scene is made, so the scene switch shows nothing for
// its id.
#include "Scenes/CollectionScene.h"

CCollectionScene* CCollectionScene::Create() { return nullptr; }
CCollectionScene* CCollectionScene::Get() { return nullptr; }
void CCollectionScene::Destroy() {}
