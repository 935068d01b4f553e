#include "Platform/PlatformPaths.h"
#include "core/vyoString.h"
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace {

char g_szDocuments[512];
char g_szHome[512];
char g_szBundle[512];

// mkdir -p for a folder path that fits in 512 bytes.
void MakeFolders(const char* path)
{
    char buf[512];
    if (!StrCopy(buf, path))
        return;
    for (char* p = buf + 1; *p; ++p) {
        if (*p != '/')
            continue;
        *p = '\0';
        mkdir(buf, 0755);
        *p = '/';
    }
    mkdir(buf, 0755);
}

const char* EnvOr(const char* name, const char* fallback)
{
    const char* v = std::getenv(name);
    return (v && *v) ? v : fallback;
}

} // namespace

const char* PlatformHomeFolder()
{
    if (!g_szHome[0])
        StrCopy(g_szHome, EnvOr("HOME", "/tmp"));
    return g_szHome;
}

const char* PlatformDocumentsFolder()
{
    if (!g_szDocuments[0]) {
        const char* xdg = std::getenv("XDG_DATA_HOME");
        if (xdg && xdg[0] == '/')
            StrFormat(g_szDocuments, sizeof g_szDocuments, "%s/kinhollow2", xdg);
        else
            StrFormat(g_szDocuments, sizeof g_szDocuments, "%s/.local/share/kinhollow2", PlatformHomeFolder());
        MakeFolders(g_szDocuments);
    }
    return g_szDocuments;
}

const char* PlatformBundleFolder()
{
    if (!g_szBundle[0]) {
        const char* env = std::getenv("KINHOLLOW_BUNDLE");
        if (env && *env) {
            StrCopy(g_szBundle, env);
        } else {
            char exe[512];
            ssize_t n = readlink("/proc/self/exe", exe, sizeof exe - 1);
            if (n <= 0) {
                StrCopy(g_szBundle, "bundle");
            } else {
                exe[n] = '\0';
                char* slash = std::strrchr(exe, '/');
                if (slash)
                    *slash = '\0';
                StrFormat(g_szBundle, sizeof g_szBundle, "%s/bundle", exe);
            }
        }
    }
    return g_szBundle;
}

void PlatformResetPaths()
{
    g_szDocuments[0] = g_szHome[0] = g_szBundle[0] = '\0';
}
