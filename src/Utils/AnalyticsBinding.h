#pragma once
// The shell's view of the analytics manager: activation changes, the
// analytics client's callbacks and the ad results, passed on as they come.
#include "Platform/ShellInterfaces.h"
#include "Utils/AnalyticsManager.h"

class CAnalyticsBinding : public IShellAnalytics {
public:
    // Binds the manager to the clients for the binding's lifetime.
    explicit CAnalyticsBinding(const vyoOutsideClients& clients) { CAnalyticsManager::BindClients(clients); }
    ~CAnalyticsBinding() override { CAnalyticsManager::BindClients(vyoOutsideClients()); }
    CAnalyticsBinding(const CAnalyticsBinding&) = delete;
    CAnalyticsBinding& operator=(const CAnalyticsBinding&) = delete;

    void OnRemoteResources() override { CAnalyticsManager::OnRemoteResources(); }
    void HandleCampaignAction(const char* szActions) override { CAnalyticsManager::HandleCampaignAction(szActions); }
    void OnResignActive() override { CAnalyticsManager::OnResignActive(); }
    void PauseGame() override { CAnalyticsManager::PauseGame(); }
    void UnpauseGame() override { CAnalyticsManager::UnpauseGame(); }
    void SetMessageTag(const char* szMoment) override { CAnalyticsManager::SetMessageTag(szMoment); }
    void AdComplete() override { CAnalyticsManager::AdComplete(); }
    void AdFailed(const char*) override { CAnalyticsManager::AdFailed(); }
    void RewardedVideoResult(bool bRewarded) override { CAnalyticsManager::RewardedVideoResult(bRewarded); }
    void InterstitialResult(bool bShown) override { CAnalyticsManager::InterstitialResult(bShown); }
};
