#include "core/vyoPaths.h"
#include "core/vyoString.h"
#include "core/vyoFolders.h"

const char* MakeUserPath(const char* szName, bool bHomeFolder)
{
    static char s_szPath[1024];
    const char* folder = bHomeFolder ? vyoFolders::HomeFolder() : vyoFolders::DocumentsFolder();
    // A refused folder holds no files: without this its names would land at
    // the root. A path that does not fit becomes empty rather than naming
    // another file.
    if (!folder[0] || !StrFormat(s_szPath, sizeof s_szPath, "%s/%s", folder, szName ? szName : ""))
        s_szPath[0] = '\0';
    return s_szPath;
}
