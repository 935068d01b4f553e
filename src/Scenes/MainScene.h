#pragma once
// The house scene (scene id 0): the world draw list over a plain
// background, seen through the camera. What it shows and answers comes from
// its parts (HouseSceneParts.inc). Created in the first loading step.
#include "Game/theGameState.h"
#include "Scenes/SingletonScene.h"

class theMainScene : public CSingletonScene<theMainScene> {
public:
    void Update() override;
    void Draw() override;
    void DrawOverlay() override;
    bool OnMouse(i32 iType, vyoPoint pt) override;
    bool OnNotify(i32 iCode, i32 iValue) override;
    bool OnKey(i32 iType, i32 iCode, i32 iChar) override;
    void OnActivate(bool bActive) override;
    void OnDialogClosed(vyoDialog* pDialog, i32 iResult) override;

    // Turns the furniture edit mode on unless it is on (the store, after it
    // granted furniture).
    void OpenDecorMode();

    // Every scene change the house starts: plays iSound (-1 none), makes
    // iScene current and forgets the selection (remembered as the last
    // selected villager) and the camera's glide.
    static void SwitchScene(eScene eId, i32 iSound);

    // Written by the villagers' plan steps. A set pending-event flag runs
    // the timed block on the next tick, which takes one pending event of
    // the game state; a set e-mail flag shows the e-mail of villager
    // m_iEmailVillager on the next tick.
    bool m_bPendingEventFlag = false;
    bool m_bVillagerEmailFlag = false;
    i32 m_iEmailVillager = -1;

private:
    friend class CSingletonScene<theMainScene>;
    theMainScene() = default;
    // The scene owns the controls its parts gave it.
    ~theMainScene() override { DeleteAllControls(); }
};
