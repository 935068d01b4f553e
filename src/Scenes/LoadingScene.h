#pragma once
// The loading scene (scene id 12): a progress bar that the game object sets
// after each loading step; once the game stops setting it, the bar creeps
// on by 1 per update and the title menu follows past 97 %. Created when the
// game starts, destroyed when the title menu or the house first shows.
#include "Scenes/SingletonScene.h"

class theLoadingScene : public CSingletonScene<theLoadingScene> {
public:
    static constexpr i32 c_iLastPercent = 97;

    void SetProgress(i32 iPercent);
    i32 GetProgress() const { return m_iProgress; }

    void Update() override;
    void Draw() override;

private:
    i32 m_iProgress = 0;
    bool m_bProgressGiven = false;
};
