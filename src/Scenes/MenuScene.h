#pragma once
// The title menu (scene id 1). For now it offers "Play" (no saved game) or
// "Continue", and a touch anywhere takes the player into the house, while
// the menu track plays. Created in the second loading step.
#include "Scenes/SingletonScene.h"

class theMenuScene : public CSingletonScene<theMenuScene> {
public:
    void Update() override;
    void Draw() override;
    bool OnMouse(i32 iType, vyoPoint pt) override;

    // Loads the saved game or begins a fresh one, which counts as started
    // at once (there is no intro story yet to start it), and shows the house.
    static void StartPlaying();
};
