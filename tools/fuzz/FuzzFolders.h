#pragma once
// Points the documents and home folders of a fuzz target at a fresh folder
// of its own, so that what it writes (saves, the log) stays out of the way.
#include <cstdlib>
#include <unistd.h>

inline bool UseOwnFuzzFolders()
{
    static char szFolder[] = "/tmp/kh-fuzz-XXXXXX";
    if (!mkdtemp(szFolder))
        return false;
    setenv("XDG_DATA_HOME", szFolder, 1);
    setenv("HOME", szFolder, 1);
    return true;
}
