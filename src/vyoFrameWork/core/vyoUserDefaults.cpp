/*
 * Keeps a small table of key and value strings in memory, filled from the defaults file on first
 * use and written back by Synchronize. Every public call except Reset goes through ReadOnce first.
 * Parsed lines and SetBool both store through Put, so the file and the callers obey the same key
 * and value rules. The table is shared static state without a lock.
 */
#include "core/vyoUserDefaults.h"
#include "core/vyoPaths.h"
#include "core/vyoString.h"
#include <cstdio>
#include <cstring>

namespace {

struct Entry {
    char szKey[vyoUserDefaults::c_iKeyMax + 1];
    char szValue[vyoUserDefaults::c_iValueMax + 1];
};

Entry g_entries[vyoUserDefaults::c_iMaxEntries];
i32 g_iCount = 0;
bool g_bRead = false;

bool IsKeyChar(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_'; }

bool IsValidKey(const char* s, size_t n)
{
    if (n == 0 || n > (size_t)vyoUserDefaults::c_iKeyMax)
        return false;
    for (size_t i = 0; i < n; ++i) {
        if (!IsKeyChar(s[i]))
            return false;
    }
    return true;
}

bool IsValidValue(const char* s, size_t n)
{
    if (n > (size_t)vyoUserDefaults::c_iValueMax)
        return false;
    for (size_t i = 0; i < n; ++i) {
        // The cast keeps bytes from 0x80 up from counting as negative, so they pass. A carriage
        // return is refused, so a line ending in CR LF is dropped. Refusing '=' and newlines keeps
        // each written entry readable as one line.
        if ((unsigned char)s[i] < 0x20 || s[i] == 0x7f || s[i] == '=')
            return false;
    }
    return true;
}

Entry* Find(const char* szKey)
{
    for (i32 i = 0; i < g_iCount; ++i) {
        if (std::strcmp(g_entries[i].szKey, szKey) == 0)
            return &g_entries[i];
    }
    return nullptr;
}

// Takes lengths because keys and values from the file are not terminated. A known key has its
// value replaced, so the last of several duplicate lines wins; a refused value leaves the old one.
bool Put(const char* szKey, size_t uKey, const char* szValue, size_t uValue)
{
    if (!IsValidKey(szKey, uKey) || !IsValidValue(szValue, uValue))
        return false;
    char szName[vyoUserDefaults::c_iKeyMax + 1];
    StrCopyMax(szName, sizeof szName, szKey, uKey);
    Entry* p = Find(szName);
    if (!p) {
        // A full table still accepts new values for keys it holds.
        if (g_iCount >= vyoUserDefaults::c_iMaxEntries)
            return false;
        p = &g_entries[g_iCount++];
        StrCopy(p->szKey, szName);
    }
    StrCopyMax(p->szValue, sizeof p->szValue, szValue, uValue);
    return true;
}

void ParseLine(const char* pLine, size_t uLength)
{
    const char* pEq = (const char*)std::memchr(pLine, '=', uLength);
    if (!pEq)
        return;
    size_t uKey = (size_t)(pEq - pLine);
    Put(pLine, uKey, pEq + 1, uLength - uKey - 1);
}

void ReadOnce()
{
    if (g_bRead)
        return;
    // Set before the file is opened, so a missing or overlong file is not tried again on each
    // call.
    g_bRead = true;
    g_iCount = 0;
    char szPath[1024];
    StrCopy(szPath, MakeUserPath(vyoUserDefaults::c_szFile, false));
    FILE* f = szPath[0] ? std::fopen(szPath, "rb") : nullptr;
    if (!f)
        return;
    // The extra byte reveals a file over the limit. A full table stays below it: 32 entries of at
    // most 31 + 1 + 63 + 1 bytes make 3072.
    static char s_buffer[vyoUserDefaults::c_uMaxFileBytes + 1];
    size_t uRead = std::fread(s_buffer, 1, sizeof s_buffer, f);
    std::fclose(f);
    // A file longer than any the game writes is not ours: keep the defaults.
    if (uRead > vyoUserDefaults::c_uMaxFileBytes)
        return;
    const char* p = s_buffer;
    const char* pEnd = s_buffer + uRead;
    while (p < pEnd) {
        const char* pNl = (const char*)std::memchr(p, '\n', (size_t)(pEnd - p));
        const char* pLineEnd = pNl ? pNl : pEnd;
        ParseLine(p, (size_t)(pLineEnd - p));
        // Steps over the newline. After a last line without one, p ends one past pEnd and the loop
        // stops.
        p = pLineEnd + 1;
    }
}

} // namespace

bool vyoUserDefaults::GetBool(const char* szKey, bool bDefault)
{
    ReadOnce();
    const Entry* p = szKey ? Find(szKey) : nullptr;
    if (!p)
        return bDefault;
    if (std::strcmp(p->szValue, "1") == 0)
        return true;
    if (std::strcmp(p->szValue, "0") == 0)
        return false;
    // Any value but "1" or "0", the empty one included, counts as not set.
    return bDefault;
}

bool vyoUserDefaults::SetBool(const char* szKey, bool bValue)
{
    ReadOnce();
    return szKey && Put(szKey, std::strlen(szKey), bValue ? "1" : "0", 1);
}

bool vyoUserDefaults::Synchronize()
{
    // Without this, a call before any other use would replace the file with an empty table.
    ReadOnce();
    char szPath[1024];
    char szTemp[1024];
    StrCopy(szPath, MakeUserPath(c_szFile, false));
    if (!szPath[0] || !StrFormat(szTemp, sizeof szTemp, "%s.tmp", szPath))
        return false;
    FILE* f = std::fopen(szTemp, "wb");
    if (!f)
        return false;
    bool bOk = true;
    for (i32 i = 0; i < g_iCount; ++i)
        bOk = std::fprintf(f, "%s=%s\n", g_entries[i].szKey, g_entries[i].szValue) > 0 && bOk;
    // fclose flushes buffered text, so a full disk may show up just here. It stands first in the
    // expression so that the file is closed even after a failed write.
    bOk = std::fclose(f) == 0 && bOk;
    if (!bOk || std::rename(szTemp, szPath) != 0) {
        std::remove(szTemp);
        return false;
    }
    return true;
}

void vyoUserDefaults::Reset()
{
    // Changes not yet written by Synchronize are lost as well.
    g_bRead = false;
    g_iCount = 0;
}
