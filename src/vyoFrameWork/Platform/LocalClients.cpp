/*
 * Stands in for four outside services by writing each call to the client journal. Three of them do
 * nothing more; the analytics client also keeps state. Its Start arms a timer, Pump announces the
 * remote resources once the timer has run out, and the listener can then read values through
 * GetRemoteInt, which takes them from an ini file at each call instead of from a stored copy.
 */
#include "Platform/LocalClients.h"
#include "Platform/ClientJournal.h"
#include "core/vyoIni.h"
#include "core/vyoString.h"
#include "core/vyoTime.h"
#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstdlib>

namespace {

// Records a call whose first parameter is a name, followed by the caller's.
void WriteNamedRecord(const char* szClient, const char* szCall, const char* szName, const vyoClientParam* pParams, i32 iCount)
{
    // The name takes one of the 24 places, so at most 23 of the caller's parameters are recorded
    // and the rest are dropped without notice.
    vyoClientParam params[CLocalAnalyticsClient::c_iMaxParams];
    params[0] = {"name", szName ? szName : ""};
    i32 n = 1;
    for (i32 i = 0; pParams && i < iCount && n < CLocalAnalyticsClient::c_iMaxParams; ++i)
        params[n++] = pParams[i];
    WriteClientRecord(szClient, szCall, params, n);
}

// Accepts letters, digits, '_' and '-' only. The resource becomes part of a file name, so
// separators and dots must not get through: "../x" fails at its first character. Null and empty
// names fail too.
bool IsPlainName(const char* s)
{
    if (!s || !*s)
        return false;
    for (; *s; ++s) {
        if (!std::isalnum((unsigned char)*s) && *s != '_' && *s != '-')
            return false;
    }
    return true;
}

void WritePromptRecord(const char* szCall, bool bCanPrompt)
{
    vyoClientParam param = {"canPrompt", bCanPrompt ? "yes" : "no"};
    WriteClientRecord("ratePrompt", szCall, &param, 1);
}

} // namespace

void CLocalAnalyticsClient::Start(i32 iAppId, const char* szApiKey, IAnalyticsClientListener* pListener)
{
    // Room enough for the longest 32-bit value, "-2147483648", which takes 11 characters and the
    // terminator.
    char szAppId[16];
    StrFormat(szAppId, sizeof szAppId, "%d", iAppId);
    vyoClientParam params[] = {{"appId", szAppId}, {"apiKeySet", KeySetText(szApiKey)}};
    WriteClientRecord("analytics", "Start", params, 2);
    m_pListener = pListener;
    m_bStarted = true;
    // Starting again replaces the listener and restarts the wait, so an announcement still pending
    // is put off, not doubled.
    m_bRemotePending = true;
    m_uRemoteDueMs = GetTickMsAfter(c_uRemoteDelayMs);
}

void CLocalAnalyticsClient::LogEvent(const char* szName, const vyoClientParam* pParams, i32 iCount)
{
    WriteNamedRecord("analytics", "LogEvent", szName, pParams, iCount);
}

void CLocalAnalyticsClient::SetUserProperties(const vyoClientParam* pParams, i32 iCount)
{
    WriteClientRecord("analytics", "SetUserProperties", pParams, iCount);
}

void CLocalAnalyticsClient::SaveQueuedEvents() { WriteClientRecord("analytics", "SaveQueuedEvents"); }
void CLocalAnalyticsClient::SendQueuedEvents() { WriteClientRecord("analytics", "SendQueuedEvents"); }

i32 CLocalAnalyticsClient::GetRemoteInt(const char* szResource, const char* szAttribute, i32 iDefault)
{
    if (!IsPlainName(szResource) || !IsPlainName(szAttribute))
        return iDefault;
    char szFile[128];
    // A name too long for the buffer gives the default instead of opening a file with a shortened
    // name.
    if (!StrFormat(szFile, sizeof szFile, "%s.ini", szResource))
        return iDefault;
    // A value that is not a whole number in range is unreadable: the
    // default, never 0.
    char szValue[24];
    ReadIniString(szValue, 23, szAttribute, "", szFile);
    char* pEnd = nullptr;
    // strtol sets errno on overflow but does not clear it on success, so an old error would spoil
    // a good value.
    errno = 0;
    long n = std::strtol(szValue, &pEnd, 10);
    // Blanks after the number are allowed: "12 " gives 12, while "12x" stops at the x and gives
    // the default.
    while (pEnd && (*pEnd == ' ' || *pEnd == '\t' || *pEnd == '\r'))
        ++pEnd;
    // Where long has 64 bits, 3000000000 converts without an error, so the 32-bit range needs its
    // own check before the cast.
    if (pEnd == szValue || !pEnd || *pEnd != '\0' || errno != 0 || n < INT32_MIN || n > INT32_MAX)
        return iDefault;
    return (i32)n;
}

void CLocalAnalyticsClient::Pump()
{
    // Compared as a signed difference, so the wait also ends on time when the tick counter wraps.
    if (!m_bRemotePending || (i32)(GetTickMs() - m_uRemoteDueMs) < 0)
        return;
    // Cleared before the callback, so a Start made by the listener keeps the new wait it arms.
    m_bRemotePending = false;
    WriteClientRecord("analytics", "RemoteResourcesLoaded");
    if (m_pListener)
        m_pListener->OnRemoteResources();
}

void CLocalAttributionClient::SetDeveloperKey(const char* szKey)
{
    vyoClientParam param = {"developerKeySet", KeySetText(szKey)};
    WriteClientRecord("attribution", "SetDeveloperKey", &param, 1);
}

void CLocalAttributionClient::SetStoreId(const char* szId)
{
    vyoClientParam param = {"storeIdSet", KeySetText(szId)};
    WriteClientRecord("attribution", "SetStoreId", &param, 1);
}

void CLocalAttributionClient::SetCustomerUserId(const char* szId)
{
    // Recorded as it is, unlike the developer key and store id, which pass through KeySetText.
    vyoClientParam param = {"customerUserId", szId ? szId : ""};
    WriteClientRecord("attribution", "SetCustomerUserId", &param, 1);
}

void CLocalAttributionClient::TrackAppLaunch() { WriteClientRecord("attribution", "TrackAppLaunch"); }

void CLocalAttributionClient::TrackEvent(const char* szName, const char* szValue)
{
    vyoClientParam params[] = {{"name", szName ? szName : ""}, {"value", szValue ? szValue : ""}};
    WriteClientRecord("attribution", "TrackEvent", params, 2);
}

void CLocalSocialClient::ActivateApp() { WriteClientRecord("social", "ActivateApp"); }

void CLocalSocialClient::LogEvent(const char* szName, const vyoClientParam* pParams, i32 iCount)
{
    WriteNamedRecord("social", "LogEvent", szName, pParams, iCount);
}

// The three calls differ in the recorded name alone; bCanPrompt is noted, and no prompt appears
// whatever its value.
void CLocalRatePrompt::AppLaunched(bool bCanPrompt) { WritePromptRecord("AppLaunched", bCanPrompt); }
void CLocalRatePrompt::AppEnteredForeground(bool bCanPrompt) { WritePromptRecord("AppEnteredForeground", bCanPrompt); }
void CLocalRatePrompt::SignificantEvent(bool bCanPrompt) { WritePromptRecord("SignificantEvent", bCanPrompt); }
