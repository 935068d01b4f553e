#include "Scenes/SplashScene.h"

theSplashScene* theSplashScene::Get() { return nullptr; }
void theSplashScene::Destroy() {}
