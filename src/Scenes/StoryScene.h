#pragma once
// The story scene (scene id 9).
#include "toolkit/vyoScene.h"

class CStoryScene : public vyoScene {
public:
    // Get answers it, made the first time it is asked for; Destroy deletes it
    // at shutdown.
    static CStoryScene* Get();
    static void Destroy();
};
