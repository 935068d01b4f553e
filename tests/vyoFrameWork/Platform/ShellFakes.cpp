/*
 * Builds the log entries that need more than one line of code and wires the fakes into a shell.
 * MakeParts points the shell's parts at members of one rig, so calls to different services end up
 * in that rig's single log in the order they were made.
 */
#include "ShellFakes.h"
#include <algorithm>

int CallLog::Count(const std::string& s) const { return (int)std::count(calls.begin(), calls.end(), s); }

void FakeFramework::PushButton(bool bDown, i32 x, i32 y)
{
    m_log.Add(std::string(bDown ? "events.Press " : "events.Release ") + std::to_string(x) + "," + std::to_string(y));
}

void FakeFramework::PushMove(i32 x, i32 y) { m_log.Add("events.Move " + std::to_string(x) + "," + std::to_string(y)); }

void FakeFramework::Broadcast(i32 iCode, i32 iValue)
{
    char buf[48];
    std::snprintf(buf, sizeof buf, "events.Broadcast 0x%x %d", iCode, iValue);
    m_log.Add(buf);
}

bool FakeView::Create(const char*, i32 w, i32 h)
{
    // The frame size is stored even when m_bCreates makes the call fail, and later size queries
    // return it.
    m_iFrameW = w;
    m_iFrameH = h;
    m_log.Add("view.Create " + std::to_string(w) + "x" + std::to_string(h));
    return m_bCreates;
}

// The nested fakes take the parameter and not m_log, which is declared after them and so is not
// bound yet.
FakeClients::FakeClients(CallLog& log) : m_attribution(log), m_social(log), m_ads(log), m_rate(log), m_log(log) {}

vyoOutsideClients FakeClients::Clients()
{
    vyoOutsideClients c;
    c.pAnalytics = this;
    c.pAttribution = &m_attribution;
    c.pSocial = &m_social;
    c.pAds = &m_ads;
    c.pRatePrompt = &m_rate;
    return c;
}

void FakeClients::Ads::Init(const char* s, const char* const* pUnits, i32 n)
{
    // Key and units form one entry, such as "ads.Init key u1 u2"; with n at 0, pUnits is not read.
    std::string call = std::string("ads.Init ") + s;
    for (i32 i = 0; i < n; ++i)
        call += std::string(" ") + pUnits[i];
    m_log.Add(call);
}

namespace {

vyoShellParts MakeParts(ShellRig& rig)
{
    vyoShellParts parts;
    parts.pGame = &rig.game;
    parts.pEvents = &rig.framework;
    parts.pRenderer = &rig.framework;
    parts.pTextures = &rig.framework;
    parts.pAudio = &rig.framework;
    parts.pNetwork = &rig.framework;
    parts.pAnalytics = &rig.analytics;
    parts.pView = &rig.view;
    parts.clients = rig.clients.Clients();
    parts.szAttributionDevKey = "devkey";
    parts.szStoreId = "123";
    parts.szAdvertisingId = "ad-id";
    return parts;
}

} // namespace

// shell is the last member, so the fakes whose addresses MakeParts takes are already built.
ShellRig::ShellRig() : shell(MakeParts(*this)) {}

void ShellRig::Start()
{
    shell.Launch();
    shell.SetVisible(true);
}
