#include "core/vyoPaths.h"
#include "core/vyoString.h"
#include "Platform/PlatformPaths.h"

const char* MakeUserPath(const char* szName, bool bHomeFolder)
{
    static char s_szPath[1024];
    const char* folder = bHomeFolder ? PlatformHomeFolder() : PlatformDocumentsFolder();
    StrFormat(s_szPath, sizeof s_szPath, "%s/%s", folder, szName);
    return s_szPath;
}
