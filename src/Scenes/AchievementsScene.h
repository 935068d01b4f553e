#pragma once
// The achievements scene (scene id 10).
#include "toolkit/vyoScene.h"

class CAchievementsScene : public vyoScene {
public:
    // Made in loading step 4; Get answers it (making it when missing),
    // Destroy deletes it at shutdown.
    static CAchievementsScene* Create();
    static CAchievementsScene* Get();
    static void Destroy();
};
