#pragma once
// The tutorial tips: a guided tutorial of instruction and information tips,
// and tips that scenes and villagers queue when something first happens.
// Tips wait in a small queue keyed by scene and show one at a time in a tip
// dialog that does not block the scene under it. A tip is named by the
// string id of its text, 2298-2351.
#include "core/vyoTypes.h"

class vyoDialog;
class vyoScene;

constexpr i32 TutorialTip_c_iFirstTip = 2298;
constexpr i32 TutorialTip_c_iMaxTutorialTips = 54;

class CTutorialTip {
public:
    // The tips' block of the game record: which tips were shown and the
    // guided step in progress. Reset clears it for a new game. Load and
    // Save answer false when they fail.
    static void Reset();
    static bool Load(const u8* pBlock);
    static bool Save(u8* pBlock);

    // Sets up how tip iTip shows: its flags (1 clears the villager
    // selection, 2 also centres the camera on the point), its arrow, the
    // point, whether the point lies in the house world, and a camera origin
    // to jump to ((0, 0): none).
    static void ConfigureTip(i32 iTip, i32 iFlags, i32 iArrow, i32 x, i32 y, bool bWorldPoint, i32 iCameraX,
                             i32 iCameraY);
    // Aims tip iTip's arrow at world point pt.
    static void SetTarget(i32 iTip, vyoPoint pt);

    // Queues tip iTip for the scene of key iSceneKey (0 the house) unless
    // it is queued already; a tip shown before only when forced.
    static void Queue(i32 iTip, i32 iSceneKey, bool bForce);
    // Shows the first queued tip of key iSceneKey (else of the current
    // scene) over pScene; the tip, or -1 when none showed.
    static i32 ShowQueued(i32 iSceneKey, vyoScene* pScene);
    // Shows tip iTip over pScene at once; 0, or -1 while a tip is showing.
    static i32 Display(i32 iTip, vyoScene* pScene);
    // Whether any tip of key iSceneKey that is not a guided instruction is
    // queued.
    static bool HasQueuedNonGuided(i32 iSceneKey);

    // Whether tip iTip has been shown in this game.
    static bool WasDisplayed(i32 iTip);
    // Whether a tip dialog is on the screen.
    static bool IsShowing();
    // The guided instruction in progress, -1 when none.
    static i32 GetCurrentTip();
    // Whether iTip is an instruction tip of the guided tutorial.
    static bool IsGuidedInstruction(i32 iTip);

    // Shows the guided instruction in progress again.
    static void ReplayCurrent();
    // Marks the tips as shown (to the last with bAll, else to 2343); 2300
    // and 2351 stay to be shown.
    static void SkipAll(bool bAll);
    // Closes the tip dialog at once when it is the top dialog.
    static void CloseDialog();
    // Every scene passes its closed dialogs; true when it was the tip
    // dialog.
    static bool OnDialogClosed(vyoDialog* pDialog);
};
