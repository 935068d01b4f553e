#pragma once
// The island events: the 121 happenings offered to the family under fixed
// ids (Events/IslandEventTable.inc), a pop-up pool and an e-mail pool, one
// of which is picked at random among those that can happen now and shown in
// an island-event dialog. The manager owns one object of each event from
// its first use until Destroy.
#include "Events/IslandEventTable.h"

class CIslandEvent;
class vyoDialog;
class vyoScene;

class CIslandEventManager {
public:
    static constexpr i32 c_iNumEvents = IslandEventTable_c_iNumEvents;

    // Creates the manager and its events on first use; Get is the same.
    static CIslandEventManager* Instance();
    static CIslandEventManager* Get() { return Instance(); }
    // Deletes the events and the manager at shutdown.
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

    // The pick both fire operations share: an eligible event of the wanted
    // pool drawn and shown over pScene; with bCheckOnly only whether one is
    // eligible.
    bool PickEvent(vyoScene* pScene, bool bWantEmail, bool bCheckOnly);
    // The event of id iEvent; null outside 1-121.
    CIslandEvent* GetEvent(i32 iEvent) const;

    CIslandEventManager(const CIslandEventManager&) = delete;
    CIslandEventManager& operator=(const CIslandEventManager&) = delete;

private:
    CIslandEventManager();
    ~CIslandEventManager();

    vyoDialog* m_pDialog = nullptr;
    CIslandEvent* m_apEvents[c_iNumEvents + 1] = {};

    static CIslandEventManager* sm_pInstance;
};
