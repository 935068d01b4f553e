#pragma once
// Temporary house scene until the real one lands: the world draw list over
// a plain background, seen through the camera, which the player scrolls by
// dragging. One instance, created on first use.
#include "toolkit/vyoScene.h"

class CHouseSceneStandin : public vyoScene {
public:
    static CHouseSceneStandin* Create();
    static CHouseSceneStandin* Get() { return sm_pInstance; }
    static void Destroy();

    void Update() override;
    void Draw() override;
    bool OnMouse(i32 iType, vyoPoint pt) override;

private:
    CHouseSceneStandin() = default;

    bool m_bDragging = false;
    vyoPoint m_ptLastTouch;

    static CHouseSceneStandin* sm_pInstance;
};
