#pragma once
// The align-villager scene (scene id 4): never made, never current.
#include "toolkit/vyoScene.h"

class theAlignVillagerScene : public vyoScene {
public:
    // Get answers null; Destroy deletes it at shutdown were it ever made.
    static theAlignVillagerScene* Get();
    static void Destroy();
};
