// The house scene has no furniture edit mode yet.
#include "Scenes/MainScene.h"

void theMainScene::OpenDecorMode() {}
