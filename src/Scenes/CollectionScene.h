#pragma once
// The collection scene (scene id 11): the collectables found so far.
#include "toolkit/vyoScene.h"

class CCollectionScene : public vyoScene {
public:
    // Made in loading step 4; Get answers it (making it when missing),
    // Destroy deletes it at shutdown.
    static CCollectionScene* Create();
    static CCollectionScene* Get();
    static void Destroy();
};
