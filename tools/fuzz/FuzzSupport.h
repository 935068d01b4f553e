#pragma once
// What the fuzz targets share: a scratch folder of their own (on a memory
// file system where there is one, since the file readers are fed through
// real files), the documents and home folders pointed at it, and a log that
// is started afresh now and then instead of growing for the whole run.
#include "core/vyoLog.h"
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace FuzzSupport {

inline const std::string& Folder()
{
    static std::string s_folder;
    if (s_folder.empty()) {
        char szShm[] = "/dev/shm/kh-fuzz-XXXXXX";
        char szTmp[] = "/tmp/kh-fuzz-XXXXXX";
        const char* szMade = mkdtemp(szShm);
        if (!szMade)
            szMade = mkdtemp(szTmp);
        if (!szMade)
            std::abort();
        s_folder = szMade;
        std::atexit([] { std::filesystem::remove_all(s_folder); });
        setenv("XDG_DATA_HOME", s_folder.c_str(), 1);
        setenv("HOME", s_folder.c_str(), 1);
    }
    return s_folder;
}

// A file in the scratch folder holding exactly the input.
inline std::string WriteInput(const char* szName, const unsigned char* pData, size_t uSize)
{
    const std::string path = Folder() + "/" + szName;
    FILE* pFile = std::fopen(path.c_str(), "wb");
    if (!pFile)
        std::abort();
    if (uSize && std::fwrite(pData, 1, uSize, pFile) != uSize)
        std::abort();
    std::fclose(pFile);
    return path;
}

// The log is truncated by its first line after a restart.
inline void KeepLogSmall()
{
    static unsigned s_uRuns = 0;
    if (++s_uRuns % 1000 == 0)
        vyoLog::Destroy();
}

} // namespace FuzzSupport
