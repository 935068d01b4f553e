#include "Platform/vyoBrowser.h"
#include "core/vyoLog.h"
#include "core/vyoString.h"
#include <cstring>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace {

char g_szOpener[256] = "xdg-open";
// Openers started and not yet reaped.
pid_t g_openers[8] = {};

bool HasPrefixNoCase(const char* s, const char* szPrefix)
{
    size_t n = std::strlen(szPrefix);
    char head[16];
    if (n >= sizeof head || !StrCopyMax(head, sizeof head, s, n))
        return false;
    return std::strlen(head) == n && StrCompareNoCase(head, szPrefix) == 0;
}

// The opener returns quickly; reaping the finished ones before each start
// keeps no zombies behind in a long-running game.
void ReapFinishedOpeners()
{
    for (pid_t& pid : g_openers) {
        if (pid > 0 && waitpid(pid, nullptr, WNOHANG) != 0)
            pid = 0;
    }
}

void RememberOpener(pid_t pid)
{
    for (pid_t& slot : g_openers) {
        if (slot == 0) {
            slot = pid;
            return;
        }
    }
}

} // namespace

bool vyoBrowser::CanOpenURL(const char* szUrl)
{
    if (!szUrl)
        return false;
    size_t iSkip;
    if (HasPrefixNoCase(szUrl, "https://"))
        iSkip = 8;
    else if (HasPrefixNoCase(szUrl, "http://"))
        iSkip = 7;
    else
        return false;
    // A host must follow the scheme.
    if (szUrl[iSkip] == '\0' || szUrl[iSkip] == '/')
        return false;
    for (const unsigned char* p = (const unsigned char*)szUrl; *p; ++p) {
        if (*p <= 0x20 || *p == 0x7F)
            return false;
    }
    return std::strlen(szUrl) < 4096;
}

bool vyoBrowser::OpenURL(const char* szUrl)
{
    if (!CanOpenURL(szUrl)) {
        vyoLog::Instance()->Write("Refused to open an address that is not http or https");
        return false;
    }
    ReapFinishedOpeners();
    // "--" is not passed: xdg-open takes exactly one argument, and the
    // address cannot start with '-' because it starts with its scheme.
    char* argv[] = {g_szOpener, const_cast<char*>(szUrl), nullptr};
    pid_t pid = 0;
    int rc = posix_spawnp(&pid, g_szOpener, nullptr, nullptr, argv, environ);
    if (rc != 0) {
        vyoLog::Instance()->Write("Could not start %s: %s", g_szOpener, std::strerror(rc));
        return false;
    }
    RememberOpener(pid);
    return true;
}

void vyoBrowser::SetOpener(const char* szProgram)
{
    StrCopy(g_szOpener, szProgram && *szProgram ? szProgram : "xdg-open");
}
