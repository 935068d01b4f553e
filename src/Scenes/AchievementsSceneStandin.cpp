// Not built yet: no scene is made, so the scene switch shows nothing for
// its id.
#include "Scenes/AchievementsScene.h"

CAchievementsScene* CAchievementsScene::Create() { return nullptr; }
CAchievementsScene* CAchievementsScene::Get() { return nullptr; }
void CAchievementsScene::Destroy() {}
