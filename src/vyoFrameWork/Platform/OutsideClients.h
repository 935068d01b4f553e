#pragma once
// The five outside clients the game talks to: engagement analytics, install
// attribution, a social network's app events, ad mediation and the
// rate-this-app prompt. The game only sees these interfaces; this build
// answers them with local layers (LocalClients.h, LocalAdMediation.h).
#include "core/vyoTypes.h"

// One named text value of an event or a property set.
struct vyoClientParam {
    const char* szKey;
    const char* szValue;
};

// What the analytics client calls back.
class IAnalyticsClientListener {
public:
    virtual ~IAnalyticsClientListener() = default;
    // The remote resources were (re)loaded; read them with GetRemoteInt.
    virtual void OnRemoteResources() = 0;
    // A campaign button was pressed; szActions is its action text (UTF-8).
    virtual void OnCampaignAction(const char* szActions) = 0;
};

class IEngagementAnalyticsClient {
public:
    virtual ~IEngagementAnalyticsClient() = default;
    virtual void Start(i32 iAppId, const char* szApiKey, IAnalyticsClientListener* pListener) = 0;
    // The client's own id of this user ("" before Start).
    virtual const char* GetUserId() const = 0;
    virtual void LogEvent(const char* szName, const vyoClientParam* pParams, i32 iCount) = 0;
    virtual void SetUserProperties(const vyoClientParam* pParams, i32 iCount) = 0;
    // Keeps the queued events on disk / sends them.
    virtual void SaveQueuedEvents() = 0;
    virtual void SendQueuedEvents() = 0;
    // An integer attribute of a remote resource, or the default.
    virtual i32 GetRemoteInt(const char* szResource, const char* szAttribute, i32 iDefault) = 0;
    virtual void Pump() = 0;
};

class IInstallAttributionClient {
public:
    virtual ~IInstallAttributionClient() = default;
    virtual void SetDeveloperKey(const char* szKey) = 0;
    virtual void SetStoreId(const char* szId) = 0;
    virtual void SetCustomerUserId(const char* szId) = 0;
    virtual void TrackAppLaunch() = 0;
    virtual void TrackEvent(const char* szName, const char* szValue) = 0;
};

class ISocialAppEventsClient {
public:
    virtual ~ISocialAppEventsClient() = default;
    virtual void ActivateApp() = 0;
    virtual void LogEvent(const char* szName, const vyoClientParam* pParams, i32 iCount) = 0;
};

// What the ad-mediation client calls back. A real client may call from any
// thread; the shell hands everything but the closed interstitial over to the
// main loop before it acts.
class IAdMediationListener {
public:
    virtual ~IAdMediationListener() = default;
    virtual void OnRewardedVideoAvailability(bool bAvailable) = 0;
    virtual void OnRewardReceived(const char* szRewardName, i32 iAmount) = 0;
    virtual void OnRewardedVideoShowFailed() = 0;
    virtual void OnInterstitialLoaded() = 0;
    virtual void OnInterstitialShown() = 0;
    virtual void OnInterstitialShowFailed() = 0;
    virtual void OnInterstitialClosed() = 0;
};

class IAdMediationClient {
public:
    virtual ~IAdMediationClient() = default;
    virtual void SetUserId(const char* szId) = 0;
    virtual void SetListener(IAdMediationListener* pListener) = 0;
    virtual void Init(const char* szAppKey, const char* const* pUnits, i32 iUnitCount) = 0;
    virtual void LoadInterstitial() = 0;
    virtual void ShowInterstitial(const char* szPlacement) = 0;
    virtual void ShowRewardedVideo(const char* szPlacement) = 0;
    virtual void Pump() = 0;
};

class IRatePromptClient {
public:
    virtual ~IRatePromptClient() = default;
    virtual void AppLaunched(bool bCanPrompt) = 0;
    virtual void AppEnteredForeground(bool bCanPrompt) = 0;
    virtual void SignificantEvent(bool bCanPrompt) = 0;
};

// The set the shell drives.
struct vyoOutsideClients {
    IEngagementAnalyticsClient* pAnalytics = nullptr;
    IInstallAttributionClient* pAttribution = nullptr;
    ISocialAppEventsClient* pSocial = nullptr;
    IAdMediationClient* pAds = nullptr;
    IRatePromptClient* pRatePrompt = nullptr;
};
