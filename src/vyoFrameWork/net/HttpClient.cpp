#include "net/HttpClient.h"
#include "core/vyoIni.h"
#include "core/vyoLog.h"
#include "core/vyoString.h"
#include "net/Utf8.h"

vyoHttpClient* vyoHttpClient::sm_pInstance = nullptr;
vyoHttpTransport* vyoHttpClient::sm_pTransport = nullptr;

vyoHttpClient* vyoHttpClient::Instance()
{
    if (!sm_pInstance)
        sm_pInstance = new vyoHttpClient();
    return sm_pInstance;
}

void vyoHttpClient::Destroy()
{
    delete sm_pInstance;
    sm_pInstance = nullptr;
}

void vyoHttpClient::SetTransport(vyoHttpTransport* pTransport)
{
    Destroy();
    sm_pTransport = pTransport;
}

vyoHttpClient::vyoHttpClient() : m_pTransport(sm_pTransport)
{
    char szHost[c_iMaxHost + 1];
    ReadIniString(szHost, c_iMaxHost, "BackendHost", "", "vyo.ini");
    SetHost(szHost);
}

vyoHttpClient::~vyoHttpClient()
{
    for (i32 i = 0; i < c_iMaxRequests; ++i)
        if (m_slots[i].bInUse)
            Release(i);
}

// A host name or IPv4 address with an optional port: nothing in it may turn
// the URL into another one.
bool vyoHttpClient::IsValidHost(const char* szHost)
{
    const char* p = szHost;
    while ((*p >= 'a' && *p <= 'z') || (*p >= 'A' && *p <= 'Z') || (*p >= '0' && *p <= '9') || *p == '.' || *p == '-')
        ++p;
    if (p == szHost)
        return false;
    if (*p == ':') {
        const char* pDigits = ++p;
        while (*p >= '0' && *p <= '9')
            ++p;
        if (p == pDigits || p - pDigits > 5)
            return false;
    }
    return *p == '\0';
}

void vyoHttpClient::SetHost(const char* szHost)
{
    m_szHost[0] = '\0';
    if (!szHost || !*szHost)
        return;
    if (!IsValidHost(szHost) || !StrCopy(m_szHost, szHost)) {
        m_szHost[0] = '\0';
        vyoLog::Instance()->Write("HTTP: ignoring the backend host setting \"%.64s\"", szHost);
    }
}

// The path goes into the request line unchanged, so it may hold no blank
// or control character (callers percent-encode their query values).
bool vyoHttpClient::IsValidPath(const char* szPath)
{
    for (const u8* p = (const u8*)szPath; *p; ++p)
        if (*p <= ' ' || *p == 0x7F)
            return false;
    return true;
}

// The URL is "http://", the host, one slash and the path, at most
// Http_c_iMaxUrl characters: a longer one is refused rather than cut into
// another request.
bool vyoHttpClient::MakeUrl(char (&szUrl)[Http_c_iMaxUrl + 1], const char* szPath) const
{
    return m_szHost[0] && szPath && IsValidPath(szPath) &&
           StrFormat(szUrl, sizeof szUrl, "http://%s%s%s", m_szHost, szPath[0] == '/' ? "" : "/", szPath);
}

i32 vyoHttpClient::FreeSlot() const
{
    for (i32 i = 0; i < c_iMaxRequests; ++i)
        if (!m_slots[i].bInUse)
            return i;
    return -1;
}

bool vyoHttpClient::Request(const char* szPath, HttpCallback pCallback, void* pContext)
{
    char szUrl[Http_c_iMaxUrl + 1];
    const i32 iSlot = m_pTransport && MakeUrl(szUrl, szPath) ? FreeSlot() : -1;
    if (iSlot < 0 || !m_pTransport->Start(iSlot, szUrl, m_uTimeoutMs, c_uMaxBody)) {
        if (pCallback)
            pCallback(nullptr, pContext);
        return false;
    }
    // A free slot is a fresh one: Release leaves nothing of its last use.
    Slot& slot = m_slots[iSlot];
    slot.bInUse = true;
    slot.pCallback = pCallback;
    slot.pContext = pContext;
    return true;
}

vyoHttpClient::Slot* vyoHttpClient::ActiveSlot(i32 iTransfer)
{
    if (iTransfer < 0 || iTransfer >= c_iMaxRequests || !m_slots[iTransfer].bInUse)
        return nullptr;
    return &m_slots[iTransfer];
}

bool vyoHttpClient::OnBody(i32 iTransfer, const char* pData, size_t uSize)
{
    Slot* pSlot = ActiveSlot(iTransfer);
    if (!pSlot)
        return false;
    if (uSize > c_uMaxBody - pSlot->body.size()) {
        pSlot->bOverflow = true;
        return false;
    }
    pSlot->body.insert(pSlot->body.end(), pData, pData + uSize);
    return true;
}

// Only marks the transfer: delivering may start new ones, which must not
// disturb the transport's walk of what has ended.
void vyoHttpClient::OnEnd(i32 iTransfer, bool bSucceeded)
{
    if (Slot* pSlot = ActiveSlot(iTransfer)) {
        pSlot->bFinished = true;
        pSlot->bSucceeded = bSucceeded && !pSlot->bOverflow;
    }
}

void vyoHttpClient::Pump()
{
    // A callback may start requests, never a nested delivery.
    if (!m_pTransport || m_bPumping)
        return;
    m_bPumping = true;
    m_pTransport->Pump(*this);
    for (i32 i = 0; i < c_iMaxRequests; ++i)
        if (m_slots[i].bInUse && m_slots[i].bFinished)
            Deliver(i);
    m_bPumping = false;
}

void vyoHttpClient::Deliver(i32 iSlot)
{
    Slot& slot = m_slots[iSlot];
    HttpCallback pCallback = slot.pCallback;
    void* pContext = slot.pContext;
    std::vector<char> body;
    body.swap(slot.body);
    bool bOk = slot.bSucceeded && IsValidUtf8(body.data(), body.size());
    Release(iSlot);
    if (!pCallback)
        return;
    if (!bOk) {
        pCallback(nullptr, pContext);
        return;
    }
    body.push_back('\0');
    pCallback(body.data(), pContext);
}

void vyoHttpClient::Release(i32 iSlot)
{
    m_pTransport->Stop(iSlot);
    m_slots[iSlot] = Slot();
}

i32 vyoHttpClient::GetActiveCount() const
{
    i32 n = 0;
    for (const Slot& slot : m_slots)
        n += slot.bInUse ? 1 : 0;
    return n;
}
