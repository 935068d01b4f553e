#pragma once
// The adoption scene (scene id 6): the candidates a family can adopt.
#include "toolkit/vyoScene.h"

class CAdoptionScene : public vyoScene {
public:
    // Made in loading step 3; Get answers it (making it when missing),
    // Destroy deletes it at shutdown.
    static CAdoptionScene* Create();
    static CAdoptionScene* Get();
    static void Destroy();
};
