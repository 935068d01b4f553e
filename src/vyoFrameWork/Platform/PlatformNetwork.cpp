#include "Platform/PlatformNetwork.h"
#include <cstdio>
#include <cstring>

namespace {

int g_iOverride = -1;

// /proc/net/route lists one route a line; a default route has destination
// 00000000. /proc/net/ipv6_route marks it with an all-zero prefix of length 0.
bool HasDefaultRoute(const char* szPath, const char* szDefaultPrefix, int iField)
{
    std::FILE* f = std::fopen(szPath, "r");
    if (!f)
        return false;
    char line[512];
    bool bFound = false;
    while (!bFound && std::fgets(line, sizeof line, f)) {
        char* save = nullptr;
        char* tok = strtok_r(line, " \t\n", &save);
        for (int i = 0; tok && i < iField; ++i)
            tok = strtok_r(nullptr, " \t\n", &save);
        bFound = tok && std::strcmp(tok, szDefaultPrefix) == 0;
    }
    std::fclose(f);
    return bFound;
}

} // namespace

bool PlatformIsNetworkReachable()
{
    if (g_iOverride >= 0)
        return g_iOverride != 0;
    return HasDefaultRoute("/proc/net/route", "00000000", 1) ||
           HasDefaultRoute("/proc/net/ipv6_route", "00000000000000000000000000000000", 0);
}

void PlatformSetNetworkReachableOverride(int iAnswer) { g_iOverride = iAnswer; }
