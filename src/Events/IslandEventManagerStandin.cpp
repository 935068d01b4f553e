// The manager holds every event of the table and picks among those that can
// happen now, but until the event dialog exists nothing is shown: a pick
// that would show an event answers false, and no goal advances.
#include "Events/IslandEvent.h"
#include "Events/IslandEventManager.h"
#include "Events/IslandEventPools.h"

CIslandEventManager* CIslandEventManager::sm_pInstance = nullptr;

CIslandEventManager::CIslandEventManager()
{
    for (const IslandEventRow& row : IslandEventTable_c_rows)
        m_apEvents[row.iId] = row.Create();
}

CIslandEventManager::~CIslandEventManager()
{
    for (CIslandEvent*& pEvent : m_apEvents) {
        delete pEvent;
        pEvent = nullptr;
    }
}

CIslandEventManager* CIslandEventManager::Instance()
{
    if (!sm_pInstance)
        sm_pInstance = new CIslandEventManager();
    return sm_pInstance;
}

void CIslandEventManager::Destroy()
{
    delete sm_pInstance;
    sm_pInstance = nullptr;
}

CIslandEvent* CIslandEventManager::GetEvent(i32 iEvent) const
{
    return iEvent >= 1 && iEvent <= c_iNumEvents ? m_apEvents[iEvent] : nullptr;
}

bool CIslandEventManager::PickEvent(vyoScene*, bool bWantEmail, bool bCheckOnly)
{
    if (bCheckOnly) {
        i32 aiIds[c_iNumEvents];
        return IslandEventPools::CollectEligible(m_apEvents, bWantEmail, aiIds) > 0;
    }
    IslandEventPools::Draw(m_apEvents, bWantEmail);
    return false;
}

bool CIslandEventManager::FireRandomEvent(vyoScene* pScene, bool bCheckOnly)
{
    return Instance()->PickEvent(pScene, false, bCheckOnly);
}

bool CIslandEventManager::FireEmailEvent(vyoScene* pScene) { return Instance()->PickEvent(pScene, true, false); }

bool CIslandEventManager::FireEvent(vyoScene*, i32 iEvent)
{
    CIslandEvent* pEvent = Instance()->GetEvent(iEvent);
    if (pEvent)
        pEvent->CanFire();
    return false;
}

bool CIslandEventManager::OnDialogClosed(vyoDialog* pDialog)
{
    if (!sm_pInstance || !pDialog || pDialog != sm_pInstance->m_pDialog)
        return false;
    sm_pInstance->m_pDialog = nullptr;
    return true;
}
