// Not built yet: no scene is made, so the scene switch shows nothing for
// its id.
#include "Scenes/HelpScene.h"

theHelpScene* theHelpScene::Create() { return nullptr; }
theHelpScene* theHelpScene::Get() { return nullptr; }
void theHelpScene::Destroy() {}
