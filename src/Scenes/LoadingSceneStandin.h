#pragma once
// Temporary loading scene until the real one lands: a progress bar that the
// game object sets after each loading step; once the game stops setting it,
// the bar creeps on by 1 per update and the title menu follows past 97 %.
#include "toolkit/vyoScene.h"

class CLoadingSceneStandin : public vyoScene {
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
