#include "net/HttpClient.h"
#include "core/vyoIni.h"
#include "core/vyoLog.h"
#include "core/vyoString.h"
#include "net/Utf8.h"
#include <curl/curl.h>
#include <cstring>

vyoHttpClient* vyoHttpClient::sm_pInstance = nullptr;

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

vyoHttpClient::vyoHttpClient()
{
    static bool s_bCurlReady = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    if (s_bCurlReady)
        m_pMulti = curl_multi_init();
    char szHost[c_iMaxHost + 1];
    ReadIniString(szHost, c_iMaxHost, "BackendHost", "", "vyo.ini");
    SetHost(szHost);
}

vyoHttpClient::~vyoHttpClient()
{
    for (Slot& slot : m_slots)
        if (slot.pEasy)
            Release(slot);
    if (m_pMulti)
        curl_multi_cleanup((CURLM*)m_pMulti);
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

bool vyoHttpClient::Request(const char* szPath, HttpCallback pCallback, void* pContext)
{
    char szUrl[Http_c_iMaxUrl + 1];
    bool bOk = m_pMulti && m_szHost[0] && szPath && IsValidPath(szPath) &&
               StrFormat(szUrl, sizeof szUrl, "http://%s%s%s", m_szHost, szPath[0] == '/' ? "" : "/", szPath);
    Slot* pSlot = nullptr;
    for (i32 i = 0; bOk && i < c_iMaxRequests && !pSlot; ++i)
        if (!m_slots[i].pEasy)
            pSlot = &m_slots[i];
    if (!pSlot || !StartTransfer(*pSlot, szUrl)) {
        if (pCallback)
            pCallback(nullptr, pContext);
        return false;
    }
    pSlot->pCallback = pCallback;
    pSlot->pContext = pContext;
    return true;
}

bool vyoHttpClient::StartTransfer(Slot& slot, const char* szUrl)
{
    CURL* pEasy = curl_easy_init();
    if (!pEasy)
        return false;
    slot.pEasy = pEasy;
    slot.body.clear();
    slot.bOverflow = slot.bFinished = slot.bSucceeded = false;
    bool bOk = curl_easy_setopt(pEasy, CURLOPT_URL, szUrl) == CURLE_OK &&
               curl_easy_setopt(pEasy, CURLOPT_PROTOCOLS_STR, "http") == CURLE_OK &&
               curl_easy_setopt(pEasy, CURLOPT_HTTPGET, 1L) == CURLE_OK &&
               curl_easy_setopt(pEasy, CURLOPT_NOSIGNAL, 1L) == CURLE_OK &&
               curl_easy_setopt(pEasy, CURLOPT_TIMEOUT_MS, (long)m_uTimeoutMs) == CURLE_OK &&
               curl_easy_setopt(pEasy, CURLOPT_MAXFILESIZE_LARGE, (curl_off_t)c_uMaxBody) == CURLE_OK &&
               curl_easy_setopt(pEasy, CURLOPT_WRITEFUNCTION, &vyoHttpClient::OnData) == CURLE_OK &&
               curl_easy_setopt(pEasy, CURLOPT_WRITEDATA, &slot) == CURLE_OK &&
               curl_easy_setopt(pEasy, CURLOPT_PRIVATE, &slot) == CURLE_OK &&
               curl_multi_add_handle((CURLM*)m_pMulti, pEasy) == CURLM_OK;
    if (!bOk) {
        curl_easy_cleanup(pEasy);
        slot.pEasy = nullptr;
    }
    return bOk;
}

size_t vyoHttpClient::OnData(char* pData, size_t uSize, size_t uCount, void* pUser)
{
    Slot& slot = *(Slot*)pUser;
    size_t n = uSize * uCount;
    if (n > c_uMaxBody - slot.body.size()) {
        slot.bOverflow = true;
        return 0;  // ends the transfer with a write error
    }
    slot.body.insert(slot.body.end(), pData, pData + n);
    return n;
}

void vyoHttpClient::Pump()
{
    // A callback may start requests, never a nested delivery.
    if (!m_pMulti || m_bPumping)
        return;
    m_bPumping = true;
    int iRunning = 0;
    curl_multi_perform((CURLM*)m_pMulti, &iRunning);
    CollectFinished();
    for (Slot& slot : m_slots)
        if (slot.pEasy && slot.bFinished)
            Deliver(slot);
    m_bPumping = false;
}

// Marks the finished transfers first: delivering may add new ones, which
// must not disturb the walk of libcurl's messages.
void vyoHttpClient::CollectFinished()
{
    int iLeft = 0;
    while (CURLMsg* pMsg = curl_multi_info_read((CURLM*)m_pMulti, &iLeft)) {
        if (pMsg->msg != CURLMSG_DONE)
            continue;
        Slot* pSlot = nullptr;
        curl_easy_getinfo(pMsg->easy_handle, CURLINFO_PRIVATE, (char**)&pSlot);
        if (!pSlot)
            continue;
        pSlot->bFinished = true;
        pSlot->bSucceeded = pMsg->data.result == CURLE_OK && !pSlot->bOverflow;
    }
}

void vyoHttpClient::Deliver(Slot& slot)
{
    HttpCallback pCallback = slot.pCallback;
    void* pContext = slot.pContext;
    std::vector<char> body;
    body.swap(slot.body);
    bool bOk = slot.bSucceeded && IsValidUtf8(body.data(), body.size());
    Release(slot);
    if (!pCallback)
        return;
    if (!bOk) {
        pCallback(nullptr, pContext);
        return;
    }
    body.push_back('\0');
    pCallback(body.data(), pContext);
}

void vyoHttpClient::Release(Slot& slot)
{
    curl_multi_remove_handle((CURLM*)m_pMulti, (CURL*)slot.pEasy);
    curl_easy_cleanup((CURL*)slot.pEasy);
    slot.pEasy = nullptr;
    slot.pCallback = nullptr;
    slot.pContext = nullptr;
    slot.body.clear();
}

i32 vyoHttpClient::GetActiveCount() const
{
    i32 n = 0;
    for (const Slot& slot : m_slots)
        n += slot.pEasy ? 1 : 0;
    return n;
}
