#include "Utils/BundleNotes.h"
#include "core/vyoLog.h"
#include <cstring>
#include <initializer_list>

namespace {

// The notes said so far, by a hash of the file and the problem; a run says
// few, and when the table is full a note is said again rather than lost.
constexpr i32 c_iMaxNotes = 256;
u64 g_aSaid[c_iMaxNotes];
i32 g_iSaid = 0;

u64 HashOf(const char* szFile, const char* szProblem)
{
    u64 uHash = 0xcbf29ce484222325ull;
    for (const char* sz : {szFile, "\n", szProblem})
        for (const char* p = sz; *p; ++p)
            uHash = (uHash ^ (u8)*p) * 0x100000001b3ull;
    return uHash;
}

bool AlreadySaid(u64 uHash)
{
    for (i32 i = 0; i < g_iSaid; ++i)
        if (g_aSaid[i] == uHash)
            return true;
    if (g_iSaid < c_iMaxNotes)
        g_aSaid[g_iSaid++] = uHash;
    return false;
}

} // namespace

void NoteBundleFile(const char* szFile, const char* szProblem, const char* szInstead)
{
    if (!szFile || !szProblem || AlreadySaid(HashOf(szFile, szProblem)))
        return;
    vyoLog::Instance()->Write("%s %s; %s", szFile, szProblem, szInstead ? szInstead : "it is not used");
}

void ResetBundleNotes() { g_iSaid = 0; }
