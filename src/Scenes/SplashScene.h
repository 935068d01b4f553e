#pragma once
// The splash scene: it has no scene id and is never made; activating the
// loading scene would end it.
#include "toolkit/vyoScene.h"

class theSplashScene : public vyoScene {
public:
    // Get answers null; Destroy deletes it at shutdown were it ever made.
    static theSplashScene* Get();
    static void Destroy();
};
