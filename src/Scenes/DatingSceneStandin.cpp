// Not built yet: no scene is made, so the scene switch shows nothing for
// its id.
#include "Scenes/DatingScene.h"

CDatingScene* CDatingScene::Create() { return nullptr; }
CDatingScene* CDatingScene::Get() { return nullptr; }
void CDatingScene::Destroy() {}
