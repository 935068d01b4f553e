#pragma once
// The game as the shell runs it, on the generated bundle, in a fresh
// documents folder on a clock that stands still (so no autosave falls into
// a measurement): texture pages, renderer and game object set up the way
// the shell sets them up, and frames of one update and one draw into the
// renderer's batcher. With a GL context current the frames reach GL;
// without one GL's calls do nothing, and what is left is the game's and
// the batcher's own work.
#include "support/FakeTime.h"
#include "support/ScopedBundle.h"
#include "support/TempFolders.h"
#include "core/vyoTypes.h"

class theGame;

class HouseGame {
public:
    HouseGame();
    ~HouseGame();
    HouseGame(const HouseGame&) = delete;
    HouseGame& operator=(const HouseGame&) = delete;

    // Starts the game (on the 1066-pixel layout with bWide); false when it
    // does not start.
    bool Start(bool bWide = false);
    // One update with the touches queued since the last one, as the shell
    // runs it.
    void Update();
    // One frame drawn into the renderer.
    void Draw();
    void Frame()
    {
        Update();
        Draw();
    }
    // Frames until the scene is current and drawn, at most iMaxFrames;
    // false when it did not come.
    bool FramesUntil(i32 iScene, i32 iMaxFrames);
    // From the title menu: a touch in the middle of the screen, and frames
    // until the house has been drawn.
    bool EnterHouse();
    // Start, the menu and EnterHouse, then daylight, so that the house is
    // seen and not the night over it; false when a step did not come.
    bool EnterHouseByDay(bool bWide = false);
    // Drops the furniture pieces that earlier tests left, without touching
    // the map, which the game reads afresh, and the strips they looked up
    // before any atlas was there (before a HouseGame is made).
    static void DropEarlierPieces();

    theGame* Game() { return m_pGame; }
    // The clock the game runs on: it moves only when a test moves it.
    FakeTime& Time() { return m_time; }

private:
    TempFolders m_folders;
    FakeTime m_time;
    ScopedBundle m_bundle;
    theGame* m_pGame = nullptr;
};
