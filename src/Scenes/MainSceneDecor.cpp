// The store opens the decorate mode after it granted furniture, so the new
// piece can be placed at once.
#include "Inventory/FurnitureManager.h"
#include "Scenes/MainScene.h"

void theMainScene::OpenDecorMode() { CFurnitureManager::SetEditMode(true); }
