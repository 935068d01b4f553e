// Not built yet: no scene is made, so the scene switch shows nothing for
// its id.
#include "Scenes/AdoptionScene.h"

CAdoptionScene* CAdoptionScene::Create() { return nullptr; }
CAdoptionScene* CAdoptionScene::Get() { return nullptr; }
void CAdoptionScene::Destroy() {}
