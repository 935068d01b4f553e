#pragma once
// The tutorial tips: a guided tutorial of instruction and information tips,
// and tips that scenes and villagers queue when something first happens.
// Tips wait in a small queue keyed by scene and show one at a time in a tip
// dialog that does not block the scene under it. A tip is named by the
// string id of its text, 2298-2351; any other id is a programming error and
// stops the program.
#include "core/vyoTypes.h"

class vyoDialog;
class vyoScene;
class theTipDialog;

constexpr i32 TutorialTip_c_iFirstTip = 2298;
constexpr i32 TutorialTip_c_iMaxTutorialTips = 54;
constexpr i32 TutorialTip_c_iQueueSize = 10;

// How a tip shows, kept in the game record for each tip.
struct TutorialTipRecord {
    u8 displayed;
    u8 pad1[3];
    // Bit 0 clears the villager selection when shown, bit 1 also centres
    // the camera on the point.
    i32 flags;
    // 0 none, 1-4 the arrow pointing down, up, left, right at the point.
    i32 arrow;
    i32 x;
    i32 y;
    // The point is a world point, drawn with the house.
    u8 worldAnchored;
    u8 pad2[3];
    // A camera origin to jump to when either is not 0.
    i32 cameraX;
    i32 cameraY;
};

class CTutorialTip {
public:
    // Flag bits of a tip's record.
    static constexpr i32 c_iFlagClearSelection = 1;
    static constexpr i32 c_iFlagCentreCamera = 2;
    // The block: the 54 records, then the guided step in progress.
    static constexpr u32 c_uRecordSize = 32;
    static constexpr u32 c_uBlockSize = TutorialTip_c_iMaxTutorialTips * c_uRecordSize + 4;

    // The tips' block of the game record: which tips were shown and the
    // guided step in progress. Reset clears it for a new game (and frees
    // the queue). Check refuses a block whose shown flags are not 0 or 1;
    // Load mends what it can (arrow kinds outside 0-4 become 0, unknown
    // flag bits go, a current tip outside the range becomes none) and then
    // queues the next guided step. Save writes the block.
    static void Reset();
    static bool Check(const u8* pBlock);
    static bool Load(const u8* pBlock);
    static bool Save(u8* pBlock);

    // Sets up how tip iTip shows: its flags, its arrow, the point, whether
    // the point lies in the house world, and a camera origin to jump to
    // ((0, 0): none).
    static void ConfigureTip(i32 iTip, i32 iFlags, i32 iArrow, i32 x, i32 y, bool bWorldPoint, i32 iCameraX,
                             i32 iCameraY);
    // Aims tip iTip's arrow at world point pt.
    static void SetTarget(i32 iTip, vyoPoint pt);

    // Queues tip iTip for the scene of key iSceneKey (0 the house) unless
    // it is queued already; a tip shown before only when forced. A full
    // queue drops it.
    static void Queue(i32 iTip, i32 iSceneKey, bool bForce);
    // Shows the first queued tip of key iSceneKey (else of the current
    // scene) over pScene; the tip, or -1 when none showed.
    static i32 ShowQueued(i32 iSceneKey, vyoScene* pScene);
    // Shows tip iTip over pScene at once; 0, or -1 while a tip is showing
    // (or when the dialog stack refused it).
    static i32 Display(i32 iTip, vyoScene* pScene);
    // Whether any tip of key iSceneKey that is not a guided instruction is
    // queued.
    static bool HasQueuedNonGuided(i32 iSceneKey);
    // Whether tip iTip may show now (2323 waits for a married couple that
    // is not celebrating).
    static bool CanShow(i32 iTip);

    // Whether tip iTip has been shown in this game.
    static bool WasDisplayed(i32 iTip);
    static void SetDisplayed(i32 iTip, bool bDisplayed);
    // Whether a tip dialog is on the screen, and which.
    static bool IsShowing();
    static theTipDialog* GetDialog();
    // The guided instruction in progress, -1 when none.
    static i32 GetCurrentTip();
    // Whether iTip is an instruction tip of the guided tutorial.
    static bool IsGuidedInstruction(i32 iTip);
    static const TutorialTipRecord& GetRecord(i32 iTip);
    // Queue entry i (0-9): its scene key (-1 free) and tip.
    static i32 GetQueuedKey(i32 i);
    static i32 GetQueuedTip(i32 i);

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
