#pragma once
// Tells the player when the game stops being saved and when it is saved
// again. Every failed write says why in the log and on standard error; the
// player is told once for each run of failures, in a message box over the
// house, and again when saving works again. A notice that comes while the
// house is not on screen (at the start, in a menu, at the end) waits for
// the house's next tick.
//
// The start checks that the documents folder can be written (a probe file
// made and removed); a folder that cannot counts as a failed save.
#include "core/vyoTypes.h"

class CSaveNotice {
public:
    // A new run of the game: nothing told, nothing failing.
    static void Reset();
    // The outcome of one write of a save file. A success ends a run of
    // failures only when it is conclusive: the game record's, or the
    // settings' while no game is being saved (a small file may still fit
    // where the game record does not).
    static void Report(bool bSaved, bool bConclusive);
    // Makes and removes a probe file in the documents folder; reports the
    // outcome as a write of the game would be.
    static bool ProbeFolder();
    static bool IsFailing() { return sm_bFailing; }
    // The house part: shows the notice that waits, through the screens.
    static void UpdateInHouse();

private:
    enum ePending : u8 { ePending_None, ePending_NotSaved, ePending_SavedAgain };
    static bool sm_bFailing;
    static bool sm_bFailureShown;
    static ePending sm_ePending;
};

constexpr const char* SaveNotice_c_szProbeFile = "kinhollow2.probe";
