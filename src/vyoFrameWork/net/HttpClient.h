#pragma once
// The transfers behind HttpRequest, carried by a transport (libcurl in the
// platform layer) and driven by Pump on the main thread, so every callback
// runs there. Each request keeps its own callback and context, so
// overlapping requests each reach the handler given with them.
#include "net/HttpRequest.h"
#include "net/HttpTransport.h"
#include <vector>

class vyoHttpClient : private vyoHttpTransportEvents {
public:
    static constexpr u32 c_uTimeoutMs = 10000;
    static constexpr size_t c_uMaxBody = 1024 * 1024;
    static constexpr i32 c_iMaxRequests = vyoHttpTransport::c_iMaxTransfers;
    static constexpr i32 c_iMaxHost = 255;

    // Created on first use; Destroy drops what is still in flight without
    // calling back (shutdown, and tests between cases). Never from inside
    // a callback.
    static vyoHttpClient* Instance();
    static bool Exists() { return sm_pInstance != nullptr; }
    static void Destroy();
    // The transport the next client is created with, set at start-up (and
    // by tests); the client in use, if any, is destroyed first, so no
    // transfer outlives its transport. Without one every request fails at
    // once.
    static void SetTransport(vyoHttpTransport* pTransport);

    bool Request(const char* szPath, HttpCallback pCallback, void* pContext);
    void Pump();
    i32 GetActiveCount() const;

    // The backend host comes from the setting "BackendHost" in "vyo.ini"
    // (a name or address, optionally ":port"; port 80 otherwise), read when
    // the client is created. Tests set it and the time-out directly.
    void SetHost(const char* szHost);
    // A name or address of letters, digits, dots and dashes, optionally
    // ":port"; what may stand between "://" and the path of a URL.
    static bool IsValidHost(const char* szHost);
    const char* GetHost() const { return m_szHost; }
    void SetTimeoutMs(u32 uMs) { m_uTimeoutMs = uMs; }

private:
    vyoHttpClient();
    ~vyoHttpClient() override;

    struct Slot {
        bool bInUse = false;
        HttpCallback pCallback = nullptr;
        void* pContext = nullptr;
        std::vector<char> body;
        bool bOverflow = false;
        bool bFinished = false;
        bool bSucceeded = false;
    };

    bool OnBody(i32 iTransfer, const char* pData, size_t uSize) override;
    void OnEnd(i32 iTransfer, bool bSucceeded) override;
    static bool IsValidPath(const char* szPath);
    bool MakeUrl(char (&szUrl)[Http_c_iMaxUrl + 1], const char* szPath) const;
    i32 FreeSlot() const;
    Slot* ActiveSlot(i32 iTransfer);
    void Deliver(i32 iSlot);
    void Release(i32 iSlot);

    vyoHttpTransport* m_pTransport = nullptr;
    Slot m_slots[c_iMaxRequests];
    char m_szHost[c_iMaxHost + 1] = {};
    u32 m_uTimeoutMs = c_uTimeoutMs;
    bool m_bPumping = false;

    static vyoHttpClient* sm_pInstance;
    static vyoHttpTransport* sm_pTransport;
};
