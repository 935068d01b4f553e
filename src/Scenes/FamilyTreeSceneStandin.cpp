// Not built yet: no scene is made, so the scene switch shows nothing for
// its id.
#include "Scenes/FamilyTreeScene.h"

CFamilyTreeScene* CFamilyTreeScene::Create() { return nullptr; }
CFamilyTreeScene* CFamilyTreeScene::Get() { return nullptr; }
void CFamilyTreeScene::Destroy() {}
