#pragma once
// The transfers behind HttpRequest: libcurl's multi interface, driven by
// Pump on the main thread, so every callback runs there. Each request keeps
// its own callback and context, so overlapping requests each reach the
// handler given with them.
#include "net/HttpRequest.h"
#include <vector>


class vyoHttpClient {
public:
    static constexpr u32 c_uTimeoutMs = 10000;
    static constexpr size_t c_uMaxBody = 1024 * 1024;
    static constexpr i32 c_iMaxRequests = 32;
    static constexpr i32 c_iMaxHost = 255;

    // Created on first use; Destroy drops what is still in flight without
    // calling back (shutdown, and tests between cases). Never from inside
    // a callback.
    static vyoHttpClient* Instance();
    static bool Exists() { return sm_pInstance != nullptr; }
    static void Destroy();

    bool Request(const char* szPath, HttpCallback pCallback, void* pContext);
    void Pump();
    i32 GetActiveCount() const;

    // The backend host comes from the setting "BackendHost" in "vyo.ini"
    // (a name or address, optionally ":port"; port 80 otherwise), read when
    // the client is created. Tests set it and the time-out directly.
    void SetHost(const char* szHost);
    const char* GetHost() const { return m_szHost; }
    void SetTimeoutMs(u32 uMs) { m_uTimeoutMs = uMs; }

private:
    vyoHttpClient();
    ~vyoHttpClient();

    struct Slot {
        void* pEasy = nullptr;  // the transfer; null when the slot is free
        HttpCallback pCallback = nullptr;
        void* pContext = nullptr;
        std::vector<char> body;
        bool bOverflow = false;
        bool bFinished = false;
        bool bSucceeded = false;
    };

    static size_t OnData(char* pData, size_t uSize, size_t uCount, void* pUser);
    static bool IsValidHost(const char* szHost);
    static bool IsValidPath(const char* szPath);
    bool StartTransfer(Slot& slot, const char* szUrl);
    void CollectFinished();
    void Deliver(Slot& slot);
    void Release(Slot& slot);

    void* m_pMulti = nullptr;  // the CURLM handle
    Slot m_slots[c_iMaxRequests];
    char m_szHost[c_iMaxHost + 1] = {};
    u32 m_uTimeoutMs = c_uTimeoutMs;
    bool m_bPumping = false;

    static vyoHttpClient* sm_pInstance;
};
