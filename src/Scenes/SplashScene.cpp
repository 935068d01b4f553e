#include "Scenes/SplashScene.h"

// Nothing makes the splash scene: there is nothing to answer or delete.
theSplashScene* theSplashScene::Get() { return nullptr; }
void theSplashScene::Destroy() {}
