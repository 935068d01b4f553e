/*
 * Runs numbered downloads, each a curl easy handle attached to one multi handle. Start only
 * attaches a transfer; data moves when Pump runs, which passes body bytes to the caller's events
 * through OnData and then reports the ends. An ended transfer keeps its number occupied until Stop
 * frees it, so Stop must come before the next Start with that number.
 */
#include "Platform/PlatformHttp.h"
#include <curl/curl.h>

CPlatformHttp::CPlatformHttp()
{
    // Global set-up runs once per process, whichever object comes first. If it fails, m_pMulti
    // stays null, Start refuses and Pump does nothing.
    static bool s_bCurlReady = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    if (s_bCurlReady)
        m_pMulti = curl_multi_init();
    for (i32 i = 0; i < c_iMaxTransfers; ++i) {
        m_transfers[i].pOwner = this;
        m_transfers[i].iNumber = i;
    }
}

CPlatformHttp::~CPlatformHttp()
{
    // The easy handles leave the multi handle before it is destroyed.
    for (i32 i = 0; i < c_iMaxTransfers; ++i)
        Stop(i);
    if (m_pMulti)
        curl_multi_cleanup((CURLM*)m_pMulti);
}

bool CPlatformHttp::Start(i32 iTransfer, const char* szUrl, u32 uTimeoutMs, size_t uMaxBody)
{
    if (!m_pMulti || iTransfer < 0 || iTransfer >= c_iMaxTransfers || m_transfers[iTransfer].pEasy)
        return false;
    CURL* pEasy = curl_easy_init();
    if (!pEasy)
        return false;
    Transfer& transfer = m_transfers[iTransfer];
    bool bOk = curl_easy_setopt(pEasy, CURLOPT_URL, szUrl) == CURLE_OK &&
               curl_easy_setopt(pEasy, CURLOPT_PROTOCOLS_STR, "http") == CURLE_OK &&
               curl_easy_setopt(pEasy, CURLOPT_HTTPGET, 1L) == CURLE_OK &&
               curl_easy_setopt(pEasy, CURLOPT_NOSIGNAL, 1L) == CURLE_OK &&
               curl_easy_setopt(pEasy, CURLOPT_TIMEOUT_MS, (long)uTimeoutMs) == CURLE_OK &&
               curl_easy_setopt(pEasy, CURLOPT_MAXFILESIZE_LARGE, (curl_off_t)uMaxBody) == CURLE_OK &&
               curl_easy_setopt(pEasy, CURLOPT_WRITEFUNCTION, &CPlatformHttp::OnData) == CURLE_OK &&
               curl_easy_setopt(pEasy, CURLOPT_WRITEDATA, &transfer) == CURLE_OK &&
               curl_easy_setopt(pEasy, CURLOPT_PRIVATE, &transfer) == CURLE_OK &&
               curl_multi_add_handle((CURLM*)m_pMulti, pEasy) == CURLM_OK;
    // Attaching is the last step of the chain, so after any failure the handle is not in the multi
    // handle and freeing it is enough.
    if (!bOk) {
        curl_easy_cleanup(pEasy);
        return false;
    }
    transfer.pEasy = pEasy;
    return true;
}

size_t CPlatformHttp::OnData(char* pData, size_t uSize, size_t uCount, void* pUser)
{
    Transfer& transfer = *(Transfer*)pUser;
    vyoHttpTransportEvents* pEvents = transfer.pOwner->m_pEvents;
    size_t n = uSize * uCount;
    // Anything but n ends the transfer with a write error.
    return pEvents && pEvents->OnBody(transfer.iNumber, pData, n) ? n : 0;
}

void CPlatformHttp::Pump(vyoHttpTransportEvents& events)
{
    if (!m_pMulti)
        return;
    // Set before curl runs, because OnData is called from inside curl_multi_perform.
    m_pEvents = &events;
    int iRunning = 0;
    curl_multi_perform((CURLM*)m_pMulti, &iRunning);
    ReportEnded(events);
    m_pEvents = nullptr;
}

void CPlatformHttp::ReportEnded(vyoHttpTransportEvents& events)
{
    int iLeft = 0;
    while (CURLMsg* pMsg = curl_multi_info_read((CURLM*)m_pMulti, &iLeft)) {
        if (pMsg->msg != CURLMSG_DONE)
            continue;
        Transfer* pTransfer = nullptr;
        curl_easy_getinfo(pMsg->easy_handle, CURLINFO_PRIVATE, (char**)&pTransfer);
        // The result is read before OnEnd is entered and pMsg is not used afterwards, since
        // removing the handle would invalidate the message.
        if (pTransfer)
            events.OnEnd(pTransfer->iNumber, pMsg->data.result == CURLE_OK);
    }
}

// Also cancels a running transfer, without an OnEnd; a free or out-of-range number is ignored.
void CPlatformHttp::Stop(i32 iTransfer)
{
    if (iTransfer < 0 || iTransfer >= c_iMaxTransfers || !m_transfers[iTransfer].pEasy)
        return;
    CURL* pEasy = (CURL*)m_transfers[iTransfer].pEasy;
    curl_multi_remove_handle((CURLM*)m_pMulti, pEasy);
    curl_easy_cleanup(pEasy);
    m_transfers[iTransfer].pEasy = nullptr;
}
