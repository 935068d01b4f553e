/*
 * Turns the free request functions into calls on the one vyoHttpClient, and builds the
 * percent-encoded query text that goes into a path. A backend script name gets its prefix and then
 * takes the same route as any other path. Requests create the client on demand; pumping does not.
 */
#include "net/HttpRequest.h"
#include "core/vyoString.h"
#include "net/HttpClient.h"
#include <cstring>

bool BackendRequest(const char* szScript, HttpCallback pCallback, void* pContext)
{
    char szPath[Http_c_iMaxBackendPath + 1];
    if (!szScript || !StrCopy(szPath, Http_c_szBackendPrefix) || !StrAppend(szPath, szScript)) {
        // A longer path would be cut into another request: refuse it.
        if (pCallback)
            pCallback(nullptr, pContext);
        return false;
    }
    return HttpRequest(szPath, pCallback, pContext);
}

bool HttpRequest(const char* szPath, HttpCallback pCallback, void* pContext)
{
    return vyoHttpClient::Instance()->Request(szPath, pCallback, pContext);
}

void HttpPump()
{
    if (vyoHttpClient::Exists())
        vyoHttpClient::Instance()->Pump();
}

bool HttpEncodeQueryValue(char* szOut, size_t uSize, const char* szValue)
{
    static const char kHex[] = "0123456789ABCDEF";
    if (!szOut || uSize == 0)
        return false;
    size_t uLen = strnlen(szOut, uSize);
    if (uLen >= uSize) {
        szOut[uSize - 1] = '\0';
        return false;
    }
    for (const u8* p = (const u8*)(szValue ? szValue : ""); *p; ++p) {
        bool bPlain = (*p >= 'A' && *p <= 'Z') || (*p >= 'a' && *p <= 'z') || (*p >= '0' && *p <= '9') ||
                      *p == '-' || *p == '.' || *p == '_' || *p == '~';
        size_t uNeed = bPlain ? 1 : 3;
        // The >= keeps one byte for the terminator, and an escape is written whole or not at all:
        // with uSize 4 and an empty szOut, a space just fits as %20.
        if (uLen + uNeed >= uSize) {
            szOut[uLen] = '\0';
            return false;
        }
        if (bPlain) {
            szOut[uLen++] = (char)*p;
        } else {
            szOut[uLen++] = '%';
            szOut[uLen++] = kHex[*p >> 4];
            szOut[uLen++] = kHex[*p & 15];
        }
    }
    szOut[uLen] = '\0';
    return true;
}
