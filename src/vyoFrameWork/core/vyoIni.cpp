#include "core/vyoIni.h"
#include "core/vyoLog.h"
#include "core/vyoPaths.h"
#include "core/vyoString.h"
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// The settings file is a handful of lines; anything larger is not ours.
constexpr size_t c_uMaxIniSize = 32 * 1024;
constexpr size_t c_uMaxKey = 98;

struct IniCache {
    char szName[512];
    char szText[c_uMaxIniSize + 1];     // lower-cased: what keys are found in
    char szOriginal[c_uMaxIniSize + 1]; // as written: for values whose case counts
    bool bLoaded;
};
IniCache g_Ini;

bool ReadWhole(FILE* f, IniCache& cache)
{
    size_t n = std::fread(cache.szText, 1, c_uMaxIniSize + 1, f);
    std::fclose(f);
    if (n > c_uMaxIniSize)
        return false;
    cache.szText[n] = '\0';
    std::memcpy(cache.szOriginal, cache.szText, n + 1);
    for (size_t i = 0; i < n; ++i)
        if (cache.szText[i] >= 'A' && cache.szText[i] <= 'Z')
            cache.szText[i] = (char)(cache.szText[i] - 'A' + 'a');
    return true;
}

// The lower-cased text of the file, from the documents folder or else the
// home folder; null when neither can be read.
const char* LoadIni(const char* szIniFile)
{
    if (!szIniFile)
        return nullptr;
    if (g_Ini.bLoaded && std::strcmp(g_Ini.szName, szIniFile) == 0)
        return g_Ini.szText;
    g_Ini.bLoaded = false;
    if (!StrCopy(g_Ini.szName, szIniFile))
        return nullptr;
    FILE* f = std::fopen(MakeUserPath(szIniFile, false), "rb");
    if (!f)
        f = std::fopen(MakeUserPath(szIniFile, true), "rb");
    if (!f)
        return nullptr;
    // An oversized file is taken as an empty one, and kept so: it is said
    // once, not at every key the start asks for.
    g_Ini.bLoaded = true;
    if (!ReadWhole(f, g_Ini)) {
        g_Ini.szText[0] = g_Ini.szOriginal[0] = '\0';
        vyoLog::Instance()->Write("%s is larger than %u bytes and was ignored", szIniFile, (unsigned)c_uMaxIniSize);
    }
    return g_Ini.szText;
}

// The text behind "key=" in the file, or null.
const char* FindValue(const char* szKey, const char* szIniFile)
{
    char szSearch[c_uMaxKey + 2];
    if (!szKey || std::strlen(szKey) > c_uMaxKey)
        return nullptr;
    StrFormat(szSearch, sizeof szSearch, "%s=", szKey);
    StrToLower(szSearch);
    const char* szText = LoadIni(szIniFile);
    const char* szFound = szText ? std::strstr(szText, szSearch) : nullptr;
    return szFound ? szFound + std::strlen(szSearch) : nullptr;
}

// atoi without its undefined overflow: out-of-range numbers saturate.
i32 ParseInt(const char* sz)
{
    long v = std::strtol(sz, nullptr, 10);
    if (v > INT_MAX)
        return INT_MAX;
    if (v < INT_MIN)
        return INT_MIN;
    return (i32)v;
}

} // namespace

i32 ReadIniInt(const char* szKey, i32 iDefault, const char* szIniFile)
{
    const char* szValue = FindValue(szKey, szIniFile);
    return szValue ? ParseInt(szValue) : iDefault;
}

namespace {

void CopyValue(char* szOut, i32 iMaxLength, const char* szValue, const char* szDefault)
{
    szOut[0] = '\0';
    size_t uLen = szValue ? std::strcspn(szValue, "\r\n") : 0;
    if (uLen > 0)
        StrCopyMax(szOut, (size_t)iMaxLength + 1, szValue, uLen);
    else
        StrCopyMax(szOut, (size_t)iMaxLength + 1, szDefault ? szDefault : "", (size_t)iMaxLength);
}

} // namespace

void ReadIniString(char* szOut, i32 iMaxLength, const char* szKey, const char* szDefault, const char* szIniFile)
{
    if (!szOut || iMaxLength < 0)
        return;
    CopyValue(szOut, iMaxLength, FindValue(szKey, szIniFile), szDefault);
}

void ReadIniStringKeepCase(char* szOut, i32 iMaxLength, const char* szKey, const char* szDefault,
                           const char* szIniFile)
{
    if (!szOut || iMaxLength < 0)
        return;
    const char* szValue = FindValue(szKey, szIniFile);
    // The same place in the text as it was written.
    if (szValue)
        szValue = g_Ini.szOriginal + (szValue - g_Ini.szText);
    CopyValue(szOut, iMaxLength, szValue, szDefault);
}

void ResetIniCache() { g_Ini.bLoaded = false; }
