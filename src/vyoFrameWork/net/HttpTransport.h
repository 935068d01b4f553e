#pragma once
// What carries the HTTP client's transfers: plain HTTP GETs, each known by
// the number of the client's slot. The platform layer implements it on
// libcurl's multi interface (Platform/PlatformHttp.h); tests use scripted
// ones. Nothing is reported outside Pump, so every report reaches the
// client on the thread that pumps it.
#include "core/vyoTypes.h"
#include <cstddef>

// What a transport reports while it is pumped.
class vyoHttpTransportEvents {
public:
    virtual ~vyoHttpTransportEvents() = default;
    // More of transfer iTransfer's body; false stops the transfer, which
    // then ends without success.
    virtual bool OnBody(i32 iTransfer, const char* pData, size_t uSize) = 0;
    // Transfer iTransfer ended; bSucceeded when the whole reply came,
    // whatever its HTTP status.
    virtual void OnEnd(i32 iTransfer, bool bSucceeded) = 0;
};

class vyoHttpTransport {
public:
    static constexpr i32 c_iMaxTransfers = 32;

    virtual ~vyoHttpTransport() = default;
    // Starts a GET of szUrl (http only) as transfer iTransfer, a number
    // 0 .. c_iMaxTransfers - 1 that is not in use. The transfer gives up
    // after uTimeoutMs and fails once its body would pass uMaxBody bytes.
    // False when it cannot start.
    virtual bool Start(i32 iTransfer, const char* szUrl, u32 uTimeoutMs, size_t uMaxBody) = 0;
    // Moves the transfers on and reports to events what has happened.
    virtual void Pump(vyoHttpTransportEvents& events) = 0;
    // Frees transfer iTransfer, ended or not; nothing more is reported of it.
    virtual void Stop(i32 iTransfer) = 0;
};
