#pragma once
// The family-tree scene (scene id 8): the family's generations.
#include "toolkit/vyoScene.h"

class CFamilyTreeScene : public vyoScene {
public:
    // Made in loading step 3; Get answers it (making it when missing),
    // Destroy deletes it at shutdown.
    static CFamilyTreeScene* Create();
    static CFamilyTreeScene* Get();
    static void Destroy();
};
