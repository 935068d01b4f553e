#pragma once
// The game object the application shell drives: it starts the game, loads
// the game's data in seven steps under the loading scene's progress bar,
// counts the minutes played, runs the autosave, keeps the scene whose id is
// current in the game state active, updates and draws it, saves when the
// application goes to the background and tears everything down at the end.
#include "core/vyoGame.h"

class theGameState;
class vyoGraphics;
class vyoScene;

class theGame : public vyoGame {
public:
    // Loading steps 0-6 load; from 7 on loading is complete.
    static constexpr i32 c_iLoadingComplete = 7;

    theGame();
    ~theGame() override;

    bool Start() override;
    void Shutdown() override;
    void Update() override;
    void Draw() override;
    bool OnNotify(i32 iCode, i32 iValue) override;

    // Makes sure the scene of the current id is active (while a dialog is
    // open, the shell calls this instead of Update).
    void ActivateCurrentScene();
    void DeactivatePreviousScene();
    // The shell's save hook (going to the background, the end of the
    // program, low memory): the game in progress, then the settings.
    void SaveGame();

    // The outside clients' keys and ids: settings in "vyo.ini", empty (0)
    // unless set.
    static i32 GetAnalyticsAppId();
    static const char* GetAnalyticsApiKey();
    static const char* GetAdMediationAppKey();

    i32 GetLoadingStep() const { return m_iLoadingStep; }
    bool IsLoadingComplete() const { return m_iLoadingStep >= c_iLoadingComplete; }
    // The scene of an id; null for ids without a scene (2, 3, 14, above 15,
    // and scenes not created yet).
    vyoScene* GetScene(i32 iScene) const;
    i32 GetUpdateCount() const { return m_iUpdates; }

private:
    // Step 4 of an update: the current scene, activated when it is not
    // active; bFirstUse also ends the loading or splash scene as the switch
    // away from them asks.
    vyoScene* ActivateScene(bool bFirstUse);
    void CountMinutesPlayed();
    void RunLoadingStep();
    void SaveGameAndSettings();

    theGameState* m_pGameState = nullptr;
    vyoGraphics* m_pGameWindow = nullptr;
    i32 m_iLoadingStep = 0;
    // Elapsed seconds after which the next minute played is counted; 0
    // until the first update of a game in progress arms it.
    u32 m_uNextMinuteMark = 0;
    i32 m_iUpdates = 0;
    i32 m_iDrawnScene = -1; // the scene of the last frame drawn
};
