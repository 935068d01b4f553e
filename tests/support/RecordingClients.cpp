/*
 * Turns each logged event into a name with a parameter map and appends it to the recorder's list,
 * and ties the binding of the five recorders to the life of RecordingClients.
 */
#include "support/RecordingClients.h"
#include "Utils/AnalyticsManager.h"

namespace {

RecordedCall Record(const char* szName, const vyoClientParam* pParams, i32 iCount)
{
    // A null name or value is kept as an empty string, and a key given twice keeps its last value.
    RecordedCall call{szName ? szName : "", {}};
    for (i32 i = 0; pParams && i < iCount; ++i)
        call.params[pParams[i].szKey] = pParams[i].szValue ? pParams[i].szValue : "";
    return call;
}

} // namespace

void RecordingAnalytics::LogEvent(const char* szName, const vyoClientParam* pParams, i32 iCount)
{
    events.push_back(Record(szName, pParams, iCount));
}

void RecordingAnalytics::SetUserProperties(const vyoClientParam* pParams, i32 iCount)
{
    properties.push_back(Record("", pParams, iCount));
}

i32 RecordingAnalytics::GetRemoteInt(const char* szResource, const char* szAttribute, i32 iDefault)
{
    // A test's value is used only for the resource "GameConfig"; another resource or an unlisted
    // attribute gets the caller's default.
    auto it = remote.find(szAttribute);
    return std::string(szResource) == "GameConfig" && it != remote.end() ? it->second : iDefault;
}

void RecordingSocial::LogEvent(const char* szName, const vyoClientParam* pParams, i32 iCount)
{
    events.push_back(Record(szName, pParams, iCount));
}

RecordingClients::RecordingClients()
{
    CAnalyticsManager::Reset();
    CAnalyticsManager::BindClients({&analytics, &attribution, &social, &ads, &ratePrompt});
}

// The manager was given the addresses of this object's members, so it is reset before they go.
RecordingClients::~RecordingClients() { CAnalyticsManager::Reset(); }

std::vector<std::string> RecordingClients::EventNames() const
{
    std::vector<std::string> names;
    for (const RecordedCall& c : analytics.events)
        names.push_back(c.name);
    return names;
}
