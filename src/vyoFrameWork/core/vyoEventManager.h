#pragma once
// The registry of event handlers. The newest registration is asked first;
// a handler that consumes an event ends its delivery, and a modal entry (a
// blocking dialog) ends the walk for everything except broadcast
// notifications. Handlers are not owned: an object unregisters itself
// before it goes.
#include "core/vyoEventHandler.h"

class vyoEventManager {
public:
    // Registrations held at once: scenes, dialogs, controls, every sound
    // effect and music track, and the game object.
    static constexpr i32 c_iMaxEntries = 1024;

    // Created on first use; Destroy frees it (the game object's destructor,
    // and tests between cases).
    static vyoEventManager* Instance();
    static void Destroy();

    // Replaces an earlier registration of the same handler by a new one at
    // the front. False only when the registry is full.
    bool Register(vyoEventHandler* pHandler, i32 iFlags, bool bModal);
    void Unregister(vyoEventHandler* pHandler);
    void SetModal(vyoEventHandler* pHandler);
    bool IsRegistered(const vyoEventHandler* pHandler) const;

    bool DispatchMouse(i32 iType, vyoPoint pt);
    bool DispatchKey(i32 iType, i32 iCode, i32 iChar);
    bool DispatchNotify(i32 iCode, i32 iValue);

    // While set, mouse events go to this handler alone.
    void SetCapture(vyoEventHandler* pHandler) { m_pCapture = pHandler; }
    void ReleaseCapture() { m_pCapture = nullptr; }
    vyoEventHandler* GetCapture() const { return m_pCapture; }

    // The registry's own belief whether the pointer is pressed.
    bool IsButtonDown() const { return m_bButtonDown; }

private:
    vyoEventManager();

    struct Entry {
        vyoEventHandler* pHandler; // null once removed during a walk
        i32 iFlags;
        bool bModal;
        i32 iNext; // index of the next older entry, -1 at the end
    };

    enum eWalk { eWalk_Mouse, eWalk_Key, eWalk_Notify };
    struct Event {
        i32 iType;
        vyoPoint pt;
        i32 iCode;
        i32 iValue;
    };

    bool Walk(eWalk walk, const Event& ev);
    static bool Deliver(vyoEventHandler* pHandler, eWalk walk, const Event& ev);
    i32 Find(const vyoEventHandler* pHandler) const;
    void Remove(const vyoEventHandler* pHandler);
    void Unlink(i32 iIndex);
    void Release(i32 iIndex);
    void Sweep();

    Entry m_entries[c_iMaxEntries];
    i32 m_iHead = -1;
    i32 m_iFree = -1;
    vyoEventHandler* m_pCapture = nullptr;
    bool m_bButtonDown = false;
    // Entries removed while a walk runs are only marked and swept after it,
    // so the walk never follows a freed link.
    i32 m_iWalkDepth = 0;
    bool m_bSweepPending = false;

    static vyoEventManager* sm_pInstance;
};
