/*
 * Forwards game events by name to the analytics client, and writes remote settings and campaign
 * actions to the log without acting on them.
 */
#include "Game/TempAnalyticsManager.h"
#include "core/vyoLog.h"

// Events go out without a payload. The client is used unchecked, so the constructor must be given
// a valid one.
void CTempAnalyticsManager::Event(const char* szName) { m_pClient->LogEvent(szName, nullptr, 0); }

void CTempAnalyticsManager::OnRemoteResources()
{
    i32 iFirst = m_pClient->GetRemoteInt("GameConfig", "Inter-first", 3600);
    vyoLog::Instance()->Write("Remote configuration: first interstitial after %d s of play", iFirst);
}

void CTempAnalyticsManager::HandleCampaignAction(const char* szActions)
{
    vyoLog::Instance()->Write("Campaign action ignored: %s", szActions);
}

void CTempAnalyticsManager::OnResignActive() { m_pClient->SendQueuedEvents(); }

void CTempAnalyticsManager::InterstitialResult(bool bShown)
{
    if (bShown)
        Event("interstitial_shown");
}
