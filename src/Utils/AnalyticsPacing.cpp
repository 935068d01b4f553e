// The analytics manager's state, the remote pacing values and the check,
// once per house-scene tick, of whether an interstitial ad is due.
#include "Game/theGameState.h"
#include "Platform/AdState.h"
#include "TutorialTips/TutorialTip.h"
#include "Utils/AnalyticsState.h"
#include "Utils/PlayClock.h"
#include "core/vyoTime.h"
#include <cstdio>

namespace {

AnalyticsManagerState g_state;

constexpr i64 c_iDaySeconds = 86400;

// A negative value can only be a broken configuration: keep the default.
i32 RemoteValue(IEngagementAnalyticsClient* pClient, const char* szAttribute, i32 iDefault)
{
    i32 iValue = pClient->GetRemoteInt("GameConfig", szAttribute, iDefault);
    return iValue < 0 ? iDefault : iValue;
}

// Ends the tick's check without a show: the moment is used up.
void Drop() { g_state.bMomentPending = false; }

// The checks that need the play time; true when the moment may be shown now
// (it may also have been dropped, or be kept for a later tick).
bool PlayTimeAllows(SettingsRecord& s, i64 iNow)
{
    const AnalyticsPacing& p = g_state.active;
    u32 uPlayed = CPlayClock::Update();
    if ((i64)uPlayed < p.iFirst && iNow - s.firstPlayTime < (i64)p.iFirstDays * c_iDaySeconds)
        return Drop(), false;
    if (!CTutorialTip::WasDisplayed(CAnalyticsManager::c_iLastTutorialTip) && (i64)uPlayed < p.iTutorial)
        return Drop(), false;
    // A play time that went back (a reset) forgets the marks after it.
    if (s.lastInterstitial > uPlayed)
        s.lastInterstitial = 0;
    if (s.lastRewardedVideo > uPlayed)
        s.lastRewardedVideo = 0;
    else if (s.lastRewardedVideo != 0 && (i64)(uPlayed - s.lastRewardedVideo) < p.iVideo)
        return Drop(), false;
    if ((i64)(uPlayed - s.lastInterstitial) < p.iMin)
        return Drop(), false;
    return true;
}

} // namespace

AnalyticsManagerState& AnalyticsState() { return g_state; }

void CAnalyticsManager::BindClients(const vyoOutsideClients& clients) { g_state.clients = clients; }
const vyoOutsideClients& CAnalyticsManager::Clients() { return g_state.clients; }
void CAnalyticsManager::Reset() { g_state = AnalyticsManagerState(); }

void CAnalyticsManager::OnRemoteResources()
{
    IEngagementAnalyticsClient* pClient = g_state.clients.pAnalytics;
    if (!pClient)
        return;
    const AnalyticsPacing d;
    AnalyticsPacing p;
    p.iFirst = RemoteValue(pClient, "Inter-first", d.iFirst);
    p.iFirstDays = RemoteValue(pClient, "Inter-first_days", d.iFirstDays);
    p.iMaxPerDay = RemoteValue(pClient, "Inter-max_per_day", d.iMaxPerDay);
    p.iMin = RemoteValue(pClient, "Inter-min", d.iMin);
    p.iSession = RemoteValue(pClient, "Inter-session", d.iSession);
    p.iTutorial = RemoteValue(pClient, "Inter-tutorial", d.iTutorial);
    p.iVideo = RemoteValue(pClient, "Inter-video", d.iVideo);
    SetPacing(p);
}

void CAnalyticsManager::SetPacing(const AnalyticsPacing& pacing)
{
    g_state.remote = pacing;
    g_state.bRemoteLoaded = true;
}

const AnalyticsPacing& CAnalyticsManager::GetActivePacing() { return g_state.active; }
void CAnalyticsManager::SetMessageTag(const char*) { g_state.bMomentPending = true; }
bool CAnalyticsManager::IsMomentPending() { return g_state.bMomentPending; }
bool CAnalyticsManager::IsInterstitialInProgress() { return g_state.bInterstitialInProgress; }

void CAnalyticsManager::UpdateInterstitials()
{
    SettingsRecord& s = theGameState::Instance()->Settings();
    i64 iNow = GetUnixTime64();
    if (s.firstPlayTime == 0 || s.firstPlayTime > iNow)
        s.firstPlayTime = iNow;
    if (!g_state.bRemoteLoaded)
        return;
    // The values of the first arrival hold for the whole run.
    if (!g_state.bPacingCopied) {
        g_state.active = g_state.remote;
        g_state.bPacingCopied = true;
    }
    if (!g_state.bMomentPending)
        return;
    if (g_state.bInterstitialInProgress)
        return Drop();
    u32 uDay = (u32)(iNow / c_iDaySeconds);
    if (s.interstitialDay != uDay) {
        s.interstitialDay = uDay;
        s.interstitialsToday = 0;
    }
    if (s.interstitialsToday >= g_state.active.iMaxPerDay)
        return Drop();
    if (!PlayTimeAllows(s, iNow))
        return;
    if (CTutorialTip::IsShowing())
        return;
    if ((i64)vyoGameState::GetElapsedSeconds() < g_state.active.iSession)
        return Drop();
    ShowInterstitial();
}

void CAnalyticsManager::ShowInterstitial()
{
    if (!GetAdState().bInterstitialLoaded || g_state.bInterstitialInProgress)
        return;
    g_state.bInterstitialInProgress = true;
    std::puts("SHOW INTERSTITIAL");
    if (IAdMediationClient* pAds = g_state.clients.pAds)
        pAds->ShowInterstitial("DefaultInterstitial");
}

void CAnalyticsManager::InterstitialResult(bool bShown)
{
    if (!g_state.bInterstitialInProgress)
        return;
    g_state.bInterstitialInProgress = false;
    g_state.bMomentPending = false;
    // A failed show is not counted: the day's count and the gap stay.
    if (!bShown)
        return;
    SettingsRecord& s = theGameState::Instance()->Settings();
    s.lastInterstitial = CPlayClock::Update();
    ++s.interstitialsToday;
    if (IEngagementAnalyticsClient* p = g_state.clients.pAnalytics)
        p->LogEvent("interstitial_shown", nullptr, 0);
    if (IInstallAttributionClient* p = g_state.clients.pAttribution)
        p->TrackEvent("interstitial_shown", "0");
}

void CAnalyticsManager::RewardedVideoResult(bool bRewarded)
{
    if (bRewarded)
        theGameState::Instance()->Settings().lastRewardedVideo = CPlayClock::Update();
}
