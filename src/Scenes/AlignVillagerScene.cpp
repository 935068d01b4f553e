#include "Scenes/AlignVillagerScene.h"

theAlignVillagerScene* theAlignVillagerScene::Get() { return nullptr; }
void theAlignVillagerScene::Destroy() {}
