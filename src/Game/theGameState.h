#pragma once
// TEMPORARY stand-in of the game state until the real one (with the game
// record and the settings) replaces it: it answers the framework's
// questions about the screen and the scene and saves nothing yet.
#include "core/vyoGameState.h"

enum eScene : i32 {
    eScene_Main = 0,
    eScene_Menu = 1,
    eScene_Loading = 12,
};

class theGameState : public vyoGameState {
public:
    // Created on first use; Destroy deletes it.
    static theGameState* Instance();
    static theGameState* InstanceRef() { return sm_pGameState; }
    static void Destroy();

    void SetWideScreen() { m_iScreenWidth = 1066; }
    i32 GetSceneId() const { return m_iCurrentScene; }

    const char* GetTitle() override { return "Kinhollow 2"; }
    const char* GetSaveName() override { return "Kinhollow 2"; }
    i32 GetScreenWidth() override { return m_iScreenWidth; }
    i32 GetScreenHeight() override { return 600; }
    i32 GetColorDepth() override { return 32; }
    i32 GetCurrentScreen() override { return m_iCurrentScene; }
    bool IsWindowed() override { return true; }
    // No record exists yet: nothing loads and nothing is saved.
    bool Load(i32 iSlot) override;
    bool Save(i32 iSlot) override;

private:
    theGameState() = default;
    ~theGameState() override = default;

    i32 m_iScreenWidth = 800;
    i32 m_iCurrentScene = eScene_Loading;

    static theGameState* sm_pGameState;
};
