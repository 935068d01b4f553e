#include "Scenes/AlignVillagerScene.h"

// Nothing makes the align-villager scene: there is nothing to answer or delete.
theAlignVillagerScene* theAlignVillagerScene::Get() { return nullptr; }
void theAlignVillagerScene::Destroy() {}
