#pragma once
// TEMPORARY stand-in of the analytics manager until the real one (events
// with their payloads, user properties, interstitial pacing) replaces it:
// it passes the shell's calls on to the analytics client as plain events.
#include "Platform/OutsideClients.h"
#include "Platform/ShellInterfaces.h"

class CTempAnalyticsManager : public IShellAnalytics {
public:
    explicit CTempAnalyticsManager(IEngagementAnalyticsClient* pClient) : m_pClient(pClient) {}

    void OnRemoteResources() override;
    void HandleCampaignAction(const char* szActions) override;
    void OnResignActive() override;
    void PauseGame() override { Event("pause_game"); }
    void UnpauseGame() override { Event("unpause_game"); }
    void SetMessageTag(const char*) override {}
    void AdComplete() override { Event("ad_complete"); }
    void AdFailed(const char*) override { Event("ad_failed"); }
    void RewardedVideoResult(bool) override {}
    void InterstitialResult(bool bShown) override;

private:
    void Event(const char* szName);

    IEngagementAnalyticsClient* m_pClient;
};
