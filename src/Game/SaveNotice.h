#pragma once
// Tells the player when the game stops being saved and when it is saved
// again. Every failed write says why in the log and on standard error; the
// player is told once for each run of failures, on the status line, and
// again in the house if the failure came while another screen was up, so a
// game that is not being saved never goes unseen.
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
    // The house part: a failure told while another screen was up is shown
    // again when the house comes on screen.
    static void OnHouseActivate(bool bActive);

private:
    static bool sm_bFailing;
    static bool sm_bShownInHouse;
};

constexpr const char* SaveNotice_c_szProbeFile = "kinhollow2.probe";
