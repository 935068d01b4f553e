#pragma once
// The store (scene id 15).
#include "toolkit/vyoScene.h"

class CScrollingStoreScene : public vyoScene {
public:
    // Get answers it, made the first time it is asked for; Destroy deletes it
    // at shutdown.
    static CScrollingStoreScene* Get();
    static void Destroy();
};
