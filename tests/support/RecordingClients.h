/*
 * Gives tests five outside clients whose calls either do nothing or leave a trace in public
 * fields. RecordingClients owns one of each and binds them together, so a test creates it, runs
 * game code and then reads the lists and counters. The fields only grow while the object lives,
 * unless the test clears them itself.
 */
#pragma once
// Outside clients that only remember what the game told them, bound to the
// analytics manager for the object's lifetime.
#include "Platform/OutsideClients.h"
#include <map>
#include <string>
#include <vector>

// One logged call; the map orders the parameters by key, so the order they were passed in is lost.
struct RecordedCall {
    std::string name;
    std::map<std::string, std::string> params;
};

class RecordingAnalytics : public IEngagementAnalyticsClient {
public:
    void Start(i32, const char*, IAnalyticsClientListener*) override {}
    const char* GetUserId() const override { return "recorder"; }
    void LogEvent(const char* szName, const vyoClientParam* pParams, i32 iCount) override;
    void SetUserProperties(const vyoClientParam* pParams, i32 iCount) override;
    void SaveQueuedEvents() override { ++iSaves; }
    void SendQueuedEvents() override { ++iSends; }
    i32 GetRemoteInt(const char* szResource, const char* szAttribute, i32 iDefault) override;
    void Pump() override {}

    std::vector<RecordedCall> events;
    // Each entry has an empty name, since a property update carries only parameters.
    std::vector<RecordedCall> properties;
    // Filled by the test before the game asks; GetRemoteInt reads it.
    std::map<std::string, i32> remote; // "GameConfig" attributes
    i32 iSaves = 0;
    i32 iSends = 0;
};

class RecordingAttribution : public IInstallAttributionClient {
public:
    void SetDeveloperKey(const char*) override {}
    void SetStoreId(const char*) override {}
    void SetCustomerUserId(const char*) override {}
    void TrackAppLaunch() override {}
    // Name and value are joined into one string, so a test compares against text such as
    // "name=value".
    void TrackEvent(const char* szName, const char* szValue) override { tracked.push_back(std::string(szName) + "=" + szValue); }
    std::vector<std::string> tracked;
};

class RecordingSocial : public ISocialAppEventsClient {
public:
    void ActivateApp() override {}
    void LogEvent(const char* szName, const vyoClientParam* pParams, i32 iCount) override;
    std::vector<RecordedCall> events;
};

class RecordingAds : public IAdMediationClient {
public:
    void SetUserId(const char*) override {}
    void SetListener(IAdMediationListener*) override {}
    void Init(const char*, const char* const*, i32) override {}
    void LoadInterstitial() override {}
    void ShowInterstitial(const char*) override { ++iInterstitials; }
    // Only the placement is remembered; the recorder calls no listener, so no reward or closing is
    // reported back.
    void ShowRewardedVideo(const char* szPlacement) override { videos.push_back(szPlacement); }
    void Pump() override {}
    i32 iInterstitials = 0;
    std::vector<std::string> videos;
};

class RecordingRatePrompt : public IRatePromptClient {
public:
    void AppLaunched(bool) override {}
    void AppEnteredForeground(bool) override {}
    // Counts only the events that came with leave to prompt; a call with false leaves the number
    // as it was.
    void SignificantEvent(bool bCanPrompt) override { iSignificant += bCanPrompt ? 1 : 0; }
    i32 iSignificant = 0;
};

// Not copyable, because the manager holds pointers to the members of this very object. Two of
// these alive at once would share the one manager, and the end of either resets it.
class RecordingClients {
public:
    RecordingClients();
    ~RecordingClients();
    RecordingClients(const RecordingClients&) = delete;
    RecordingClients& operator=(const RecordingClients&) = delete;
    // The names of the events logged so far, in order.
    std::vector<std::string> EventNames() const;

    RecordingAnalytics analytics;
    RecordingAttribution attribution;
    RecordingSocial social;
    RecordingAds ads;
    RecordingRatePrompt ratePrompt;
};
