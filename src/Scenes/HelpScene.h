#pragma once
// The help scene (scene id 13).
#include "toolkit/vyoScene.h"

class theHelpScene : public vyoScene {
public:
    // Made in loading step 4; Get answers it or null, Destroy deletes it
    // at shutdown.
    static theHelpScene* Create();
    static theHelpScene* Get();
    static void Destroy();
};
