/*
 * Plays the part of an ad network by queueing answers with a due time and handing them to the
 * listener later. Each request is written to the client journal, checked against the state flags
 * and, where it needs an answer, passed to Schedule. Pump takes the due answers out with TakeDue,
 * and Deliver updates the flags before it calls the listener. Nothing is answered from inside a
 * request, so without regular Pump calls the flags stay as they are and no callback arrives.
 */
#include "Platform/LocalAdMediation.h"
#include "Platform/ClientJournal.h"
#include "core/vyoString.h"
#include "core/vyoTime.h"

void CLocalAdMediation::SetUserId(const char* szId)
{
    vyoClientParam param = {"userId", szId ? szId : ""};
    WriteClientRecord("ads", "SetUserId", &param, 1);
}

void CLocalAdMediation::Init(const char* szAppKey, const char* const* pUnits, i32 iUnitCount)
{
    char szUnits[128] = "";
    for (i32 i = 0; pUnits && i < iUnitCount; ++i) {
        if (i > 0)
            StrAppend(szUnits, ",");
        StrAppend(szUnits, pUnits[i] ? pUnits[i] : "");
    }
    vyoClientParam params[] = {{"appKeySet", KeySetText(szAppKey)}, {"units", szUnits}};
    WriteClientRecord("ads", "Init", params, 2);
    // A repeated Init is still recorded but does not announce the video a second time.
    if (!m_bInitialised) {
        m_bInitialised = true;
        Schedule(eAnswer_VideoAvailable, c_uAvailableDelayMs);
    }
}

void CLocalAdMediation::LoadInterstitial()
{
    WriteClientRecord("ads", "LoadInterstitial");
    // One load at a time, and none while a loaded interstitial waits to be shown; such a request
    // is recorded but gets no further callback.
    if (m_bInterstitialLoading || m_bInterstitialReady)
        return;
    m_bInterstitialLoading = true;
    Schedule(eAnswer_InterstitialLoaded, c_uInterstitialLoadMs);
}

bool CLocalAdMediation::BeginShow(const char* szCall, const char* szPlacement, bool bReady, eAnswer eFailure)
{
    vyoClientParam param = {"placement", szPlacement ? szPlacement : ""};
    WriteClientRecord("ads", szCall, &param, 1);
    if (bReady && !m_bShowing)
        return true;
    // Even a refusal goes through the table, so the caller hears of it from Pump and not in the
    // middle of its own call.
    Schedule(eFailure, 0);
    return false;
}

void CLocalAdMediation::ShowInterstitial(const char* szPlacement)
{
    if (!BeginShow("ShowInterstitial", szPlacement, m_bInterstitialReady, eAnswer_InterstitialShowFailed))
        return;
    // Used up by this show: the next one needs a new LoadInterstitial. A rewarded video, by
    // contrast, stays available.
    m_bInterstitialReady = false;
    m_bShowing = true;
    // Shown is due after 100 ms and closed after 2000 ms; m_bShowing blocks other ads until the
    // second is delivered.
    Schedule(eAnswer_InterstitialShown, c_uInterstitialShowMs);
    Schedule(eAnswer_InterstitialClosed, c_uInterstitialCloseMs);
}

void CLocalAdMediation::ShowRewardedVideo(const char* szPlacement)
{
    if (!BeginShow("ShowRewardedVideo", szPlacement, m_bVideoAvailable, eAnswer_VideoShowFailed))
        return;
    m_bShowing = true;
    Schedule(eAnswer_Reward, c_uVideoMs);
}

void CLocalAdMediation::Schedule(eAnswer eKind, u32 uDelayMs)
{
    // The answers a real client could give at once are few; more than the
    // table holds would mean the game asks in a loop, and those are dropped.
    if (m_iPending >= c_iMaxPending)
        return;
    m_pending[m_iPending++] = {eKind, GetTickMsAfter(uDelayMs)};
}

bool CLocalAdMediation::TakeDue(eAnswer& eKind)
{
    u32 uNow = GetTickMs();
    i32 iBest = -1;
    for (i32 i = 0; i < m_iPending; ++i) {
        // The signed difference survives the tick counter's wrap: with now 0xFFFFFFF0 and due 5,
        // it is -21, so the answer is still 21 ms away.
        i32 iLate = (i32)(uNow - m_pending[i].uDueMs);
        // The earliest due answer wins, and on a tie the strict comparison keeps the one scheduled
        // first.
        if (iLate >= 0 && (iBest < 0 || (i32)(m_pending[iBest].uDueMs - m_pending[i].uDueMs) > 0))
            iBest = i;
    }
    if (iBest < 0)
        return false;
    eKind = m_pending[iBest].eKind;
    // Closes the gap by shifting, not by moving the last entry in, because the order of the table
    // settles ties.
    for (i32 i = iBest + 1; i < m_iPending; ++i)
        m_pending[i - 1] = m_pending[i];
    --m_iPending;
    return true;
}

void CLocalAdMediation::Pump()
{
    // A callback may ask for more (a closed interstitial asks for the next),
    // so every answer is taken out before it is delivered.
    eAnswer eKind;
    while (TakeDue(eKind))
        Deliver(eKind);
}

void CLocalAdMediation::Deliver(eAnswer eKind)
{
    switch (eKind) {
    case eAnswer_VideoAvailable:
        m_bVideoAvailable = true;
        if (m_pListener)
            m_pListener->OnRewardedVideoAvailability(true);
        break;
    case eAnswer_Reward:
        // Cleared before the callback, so the listener can start another ad from within it.
        m_bShowing = false;
        if (m_pListener)
            m_pListener->OnRewardReceived("Coins", c_iRewardCoins);
        break;
    case eAnswer_VideoShowFailed:
        if (m_pListener)
            m_pListener->OnRewardedVideoShowFailed();
        break;
    case eAnswer_InterstitialLoaded:
        m_bInterstitialLoading = false;
        m_bInterstitialReady = true;
        if (m_pListener)
            m_pListener->OnInterstitialLoaded();
        break;
    case eAnswer_InterstitialShown:
        if (m_pListener)
            m_pListener->OnInterstitialShown();
        break;
    case eAnswer_InterstitialShowFailed:
        if (m_pListener)
            m_pListener->OnInterstitialShowFailed();
        break;
    case eAnswer_InterstitialClosed:
        m_bShowing = false;
        if (m_pListener)
            m_pListener->OnInterstitialClosed();
        break;
    }
}
