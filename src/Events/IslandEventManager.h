#pragma once
// The island events: the 121 happenings offered to the family, a pop-up
// pool and an e-mail pool, one of which is picked at random among those
// that can happen now and shown in an island-event dialog.
#include "core/vyoTypes.h"

class vyoDialog;
class vyoScene;

class CIslandEventManager {
public:
    static constexpr i32 c_iNumEvents = 121;

    // Deletes the events at shutdown.
    static void Destroy();
    // Shows a random pop-up event over pScene; with bCheckOnly only answers
    // whether one could be shown now. False when none can.
    static bool FireRandomEvent(vyoScene* pScene, bool bCheckOnly);
    // Shows a random e-mail event over pScene; false when none can.
    static bool FireEmailEvent(vyoScene* pScene);
    // Shows event iEvent (1-121) over pScene when it can happen now,
    // whatever its pool.
    static bool FireEvent(vyoScene* pScene, i32 iEvent);
    // The scenes that show events pass their closed dialogs; true when it
    // was the event dialog.
    static bool OnDialogClosed(vyoDialog* pDialog);
};
