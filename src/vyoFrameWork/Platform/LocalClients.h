#pragma once
// Local layers in place of the analytics, attribution, social and
// rate-prompt clients: they record what the game sends (ClientJournal.h)
// and answer as the real clients would where the game needs an answer.
#include "Platform/OutsideClients.h"

class CLocalAnalyticsClient : public IEngagementAnalyticsClient {
public:
    // The remote resources "arrive" this long after Start.
    static constexpr u32 c_uRemoteDelayMs = 500;
    static constexpr i32 c_iMaxParams = 24;

    void Start(i32 iAppId, const char* szApiKey, IAnalyticsClientListener* pListener) override;
    const char* GetUserId() const override { return m_bStarted ? "local-user" : ""; }
    void LogEvent(const char* szName, const vyoClientParam* pParams, i32 iCount) override;
    void SetUserProperties(const vyoClientParam* pParams, i32 iCount) override;
    void SaveQueuedEvents() override;
    void SendQueuedEvents() override;
    // Read from "<resource>.ini" in the documents folder (or the home
    // folder); a resource name that is not plain letters and digits, a
    // missing file, a missing attribute or a value that is not a whole
    // number gives the default.
    i32 GetRemoteInt(const char* szResource, const char* szAttribute, i32 iDefault) override;
    void Pump() override;

private:
    IAnalyticsClientListener* m_pListener = nullptr;
    bool m_bStarted = false;
    bool m_bRemotePending = false;
    u32 m_uRemoteDueMs = 0;
};

class CLocalAttributionClient : public IInstallAttributionClient {
public:
    void SetDeveloperKey(const char* szKey) override;
    void SetStoreId(const char* szId) override;
    void SetCustomerUserId(const char* szId) override;
    void TrackAppLaunch() override;
    void TrackEvent(const char* szName, const char* szValue) override;
};

class CLocalSocialClient : public ISocialAppEventsClient {
public:
    void ActivateApp() override;
    void LogEvent(const char* szName, const vyoClientParam* pParams, i32 iCount) override;
};

class CLocalRatePrompt : public IRatePromptClient {
public:
    void AppLaunched(bool bCanPrompt) override;
    void AppEnteredForeground(bool bCanPrompt) override;
    void SignificantEvent(bool bCanPrompt) override;
};
