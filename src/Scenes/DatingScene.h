#pragma once
// The dating scene (scene id 7): the candidates a villager can date.
#include "toolkit/vyoScene.h"

class CDatingScene : public vyoScene {
public:
    // Made in loading step 3; Get answers it (making it when missing),
    // Destroy deletes it at shutdown.
    static CDatingScene* Create();
    static CDatingScene* Get();
    static void Destroy();
};
