#pragma once
// Asynchronous HTTP GET to the game's backend server. A request ends exactly
// once: its own callback gets the reply body as text, or null on failure (no
// host configured, the request could not start, a network failure or time-out,
// a body over the cap, a body that is not UTF-8). HTTP error statuses are not
// failures: an error page's body is delivered like any other. Callbacks run
// inside HttpPump, which the game calls once per update on the main thread.
#include "core/vyoTypes.h"

// szReply is a NUL-terminated UTF-8 text valid only during the call.
typedef void (*HttpCallback)(const char* szReply, void* pContext);

constexpr i32 Http_c_iMaxBackendPath = 255;   // "/game_backend/" and the script
constexpr i32 Http_c_iMaxUrl = 1023;
constexpr const char* Http_c_szBackendPrefix = "/game_backend/";

// Requests "/game_backend/" + szScript (the script name with its query; the
// caller escapes query values with HttpEncodeQueryValue).
bool BackendRequest(const char* szScript, HttpCallback pCallback, void* pContext);
// Requests a path on the backend host. The URL ("http://", the host, one
// slash, the path) is at most Http_c_iMaxUrl characters; a longer one, like
// any request that cannot start, calls the callback at once with null and
// the result is false.
bool HttpRequest(const char* szPath, HttpCallback pCallback, void* pContext);
// Moves the transfers on and delivers what has finished.
void HttpPump();

// Appends the percent-encoded form of a query value to szOut (letters,
// digits and "-._~" pass unchanged). False when it did not fit; szOut stays
// terminated.
bool HttpEncodeQueryValue(char* szOut, size_t uSize, const char* szValue);
