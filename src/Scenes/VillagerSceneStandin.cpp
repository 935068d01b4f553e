// Not built yet: no scene is made, so the scene switch shows nothing for
// its id.
#include "Scenes/VillagerScene.h"

theVillagerScene* theVillagerScene::Create() { return nullptr; }
theVillagerScene* theVillagerScene::Get() { return nullptr; }
void theVillagerScene::Destroy() {}
