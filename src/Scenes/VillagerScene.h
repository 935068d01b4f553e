#pragma once
// The villager details scene (scene id 5).
#include "toolkit/vyoScene.h"

class theVillagerScene : public vyoScene {
public:
    // Made in loading step 3; Get answers it or null, Destroy deletes it
    // at shutdown.
    static theVillagerScene* Create();
    static theVillagerScene* Get();
    static void Destroy();
};
