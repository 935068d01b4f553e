#pragma once
// TEMPORARY stand-in of the game object until the real one (loading steps,
// scenes, autosave) replaces it: one scene that fills the screen with a
// colour, and the hooks the application shell calls.
#include "core/vyoGame.h"

class theGame : public vyoGame {
public:
    theGame() = default;

    bool Start() override;
    void Shutdown() override;
    void Update() override;
    void Draw() override;
    bool OnNotify(i32 iCode, i32 iValue) override;

    void ActivateCurrentScene();
    // The save hook of the shell: saves when a game is in progress (never,
    // until the game record exists).
    void SaveGame();
    bool IsGameInProgress() const { return false; }

    // The outside clients' keys (settings in vyo.ini).
    static i32 GetAnalyticsAppId();
    static const char* GetAnalyticsApiKey();
    static const char* GetAdMediationAppKey();

    i32 GetUpdateCount() const { return m_iUpdates; }

private:
    bool m_bSceneActive = false;
    i32 m_iUpdates = 0;
};
