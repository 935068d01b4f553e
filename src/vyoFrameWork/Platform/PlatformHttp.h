#pragma once
// The HTTP client's transport on libcurl's multi interface: plain HTTP GET
// only, no signals, each transfer with its time-out and body cap. It runs
// only inside Pump, on the thread that pumps it.
#include "net/HttpTransport.h"

class CPlatformHttp : public vyoHttpTransport {
public:
    CPlatformHttp();
    ~CPlatformHttp() override;
    CPlatformHttp(const CPlatformHttp&) = delete;
    CPlatformHttp& operator=(const CPlatformHttp&) = delete;

    bool Start(i32 iTransfer, const char* szUrl, u32 uTimeoutMs, size_t uMaxBody) override;
    void Pump(vyoHttpTransportEvents& events) override;
    void Stop(i32 iTransfer) override;

private:
    struct Transfer {
        void* pEasy = nullptr;  // the CURL handle; null when the number is free
        CPlatformHttp* pOwner = nullptr;
        i32 iNumber = 0;
    };

    static size_t OnData(char* pData, size_t uSize, size_t uCount, void* pUser);
    void ReportEnded(vyoHttpTransportEvents& events);

    void* m_pMulti = nullptr;  // the CURLM handle
    Transfer m_transfers[c_iMaxTransfers];
    vyoHttpTransportEvents* m_pEvents = nullptr;  // only while pumping
};
