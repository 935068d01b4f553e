// Not built yet: no scene is made, so the scene switch shows nothing for
// its id.
#include "Scenes/StoryScene.h"

CStoryScene* CStoryScene::Get() { return nullptr; }
void CStoryScene::Destroy() {}
