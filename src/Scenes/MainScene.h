#pragma once
// The house scene (scene id 0). For now: the world draw list over a plain
// background, seen through the camera, which the player scrolls by
// dragging. Created in the first loading step.
#include "Scenes/SingletonScene.h"

class theMainScene : public CSingletonScene<theMainScene> {
public:
    void Update() override;
    void Draw() override;
    bool OnMouse(i32 iType, vyoPoint pt) override;

private:
    friend class CSingletonScene<theMainScene>;
    theMainScene() = default;

    bool m_bDragging = false;
    vyoPoint m_ptLastTouch;
};
