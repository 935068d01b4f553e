/*
 * Keeps the registered handlers in a fixed array whose slots are chained by index into two lists:
 * the live one from m_iHead, newest first, and the free one from m_iFree. Each Dispatch call packs
 * its arguments into an Event and sends it down the live list through Walk and Deliver, except
 * that a captured mouse bypasses the list. Callbacks may register and unregister handlers: while
 * m_iWalkDepth is above zero a removal only clears the entry's pointer, and the outermost Walk
 * returns such entries to the free list when it ends.
 */
#include "core/vyoEventManager.h"
#include "core/vyoInputQueue.h"
#include "core/vyoLog.h"

vyoEventManager* vyoEventManager::sm_pInstance = nullptr;

vyoEventManager* vyoEventManager::Instance()
{
    if (!sm_pInstance)
        sm_pInstance = new vyoEventManager();
    return sm_pInstance;
}

void vyoEventManager::Destroy()
{
    delete sm_pInstance;
    sm_pInstance = nullptr;
}

vyoEventManager::vyoEventManager()
{
    for (i32 i = 0; i < c_iMaxEntries; ++i)
        m_entries[i] = Entry{nullptr, 0, false, i + 1 < c_iMaxEntries ? i + 1 : -1};
    m_iFree = 0;
}

i32 vyoEventManager::Find(const vyoEventHandler* pHandler) const
{
    for (i32 i = m_iHead; i >= 0; i = m_entries[i].iNext)
        if (m_entries[i].pHandler == pHandler)
            return i;
    return -1;
}

bool vyoEventManager::IsRegistered(const vyoEventHandler* pHandler) const
{
    // Null is refused before Find, where it would match an entry cleared during a walk.
    return pHandler && Find(pHandler) >= 0;
}

void vyoEventManager::Release(i32 iIndex)
{
    m_entries[iIndex] = Entry{nullptr, 0, false, m_iFree};
    m_iFree = iIndex;
}

void vyoEventManager::Unlink(i32 iIndex)
{
    // pLink points at the index that names the entry, so the head and a middle entry are unlinked
    // alike.
    i32* pLink = &m_iHead;
    while (*pLink >= 0 && *pLink != iIndex)
        pLink = &m_entries[*pLink].iNext;
    if (*pLink != iIndex)
        return;
    *pLink = m_entries[iIndex].iNext;
    // Release overwrites iNext with the free link, so the successor has to be copied out first.
    Release(iIndex);
}

void vyoEventManager::Sweep()
{
    m_bSweepPending = false;
    i32* pLink = &m_iHead;
    while (*pLink >= 0) {
        i32 i = *pLink;
        if (m_entries[i].pHandler) {
            // The link moves on only past a live entry; after a removal it already names the next
            // one, so neighbouring cleared entries all go.
            pLink = &m_entries[i].iNext;
        } else {
            *pLink = m_entries[i].iNext;
            Release(i);
        }
    }
}

void vyoEventManager::Remove(const vyoEventHandler* pHandler)
{
    i32 i = Find(pHandler);
    if (i < 0)
        return;
    if (m_iWalkDepth > 0) {
        m_entries[i].pHandler = nullptr;
        m_bSweepPending = true;
    } else {
        Unlink(i);
    }
}

bool vyoEventManager::Register(vyoEventHandler* pHandler, i32 iFlags, bool bModal)
{
    if (!pHandler)
        return false;
    // Outside a walk this frees the old slot at once, so a handler can be registered again even
    // with all 1024 slots taken.
    Remove(pHandler);
    if (m_iFree < 0 && m_iWalkDepth == 0 && m_bSweepPending)
        Sweep();
    if (m_iFree < 0) {
        vyoLog::Instance()->Write("Event registry full: %d handlers", c_iMaxEntries);
        return false;
    }
    i32 i = m_iFree;
    m_iFree = m_entries[i].iNext;
    // The new entry goes in front of the head, and a walk already running only moves towards older
    // entries, so the current event does not reach it.
    m_entries[i] = Entry{pHandler, iFlags, bModal, m_iHead};
    m_iHead = i;
    return true;
}

void vyoEventManager::Unregister(vyoEventHandler* pHandler)
{
    if (!pHandler)
        return;
    // A handler that goes must not keep the pointer captured.
    if (m_pCapture == pHandler)
        m_pCapture = nullptr;
    Remove(pHandler);
}

void vyoEventManager::SetModal(vyoEventHandler* pHandler)
{
    i32 i = pHandler ? Find(pHandler) : -1;
    if (i >= 0)
        m_entries[i].bModal = true;
}

bool vyoEventManager::Deliver(vyoEventHandler* pHandler, eWalk walk, const Event& ev)
{
    switch (walk) {
    case eWalk_Mouse:
        return pHandler->OnMouse(ev.iType, ev.pt);
    case eWalk_Key:
        return pHandler->OnKey(ev.iType, ev.iCode, ev.iValue);
    case eWalk_Notify:
        return pHandler->OnNotify(ev.iCode, ev.iValue);
    }
    return false;
}

bool vyoEventManager::Walk(eWalk walk, const Event& ev)
{
    // Indexed by eWalk, so the order must match that enum.
    static constexpr i32 c_masks[] = {eEventMask_Mouse, eEventMask_Key, eEventMask_Notify};
    const i32 iMask = c_masks[walk];
    // Broadcast notifications pass modal entries.
    const bool bPassModal = walk == eWalk_Notify && (ev.iCode & eNotify_Broadcast) != 0;
    bool bConsumed = false;
    ++m_iWalkDepth;
    for (i32 i = m_iHead; i >= 0;) {
        const Entry e = m_entries[i]; // successor and modal flag read before the call
        i = e.iNext;
        if (!e.pHandler)
            continue;
        if ((e.iFlags & iMask) && Deliver(e.pHandler, walk, ev)) {
            bConsumed = true;
            break;
        }
        // Also reached when the flags exclude this kind of event or the handler declined it: a
        // modal entry blocks the older ones either way.
        if (e.bModal && !bPassModal)
            break;
    }
    // A callback may dispatch again, and the outer walk still holds an index into the list, so the
    // inner one must not sweep.
    if (--m_iWalkDepth == 0 && m_bSweepPending)
        Sweep();
    return bConsumed;
}

bool vyoEventManager::DispatchMouse(i32 iType, vyoPoint pt)
{
    // The flag changes before delivery, so a handler that calls IsButtonDown sees the state after
    // this event.
    if (iType == eMouse_Up) {
        m_bButtonDown = false;
    } else if (iType == eMouse_Down) {
        m_bButtonDown = true;
    } else if (iType == eMouse_Move && m_bButtonDown && !vyoInputQueue::Instance()->PeekButton()) {
        // The next queued event (or the current state) says the pointer was
        // released: this move is delivered as the release.
        m_bButtonDown = false;
        iType = eMouse_Up;
    }
    if (m_pCapture)
        return m_pCapture->OnMouse(iType, pt);
    return Walk(eWalk_Mouse, Event{iType, pt, 0, 0});
}

bool vyoEventManager::DispatchKey(i32 iType, i32 iCode, i32 iChar)
{
    // The character travels in iValue, which Deliver passes to OnKey last.
    return Walk(eWalk_Key, Event{iType, vyoPoint(), iCode, iChar});
}

bool vyoEventManager::DispatchNotify(i32 iCode, i32 iValue)
{
    return Walk(eWalk_Notify, Event{0, vyoPoint(), iCode, iValue});
}
