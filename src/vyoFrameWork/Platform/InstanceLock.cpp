/*
 * Claims a folder for one process with a flock on a file inside it. The open descriptor is the
 * lock: Take keeps it in m_iFd on success, and Release gives the lock up by closing it.
 */
#include "Platform/InstanceLock.h"
#include "Platform/PlatformPaths.h"
#include "core/vyoString.h"
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

CInstanceLock::~CInstanceLock() { Release(); }

eInstanceLock CInstanceLock::Take(const char* szFolder)
{
    // An object holds one lock at most, so the old one goes even if the new attempt then fails.
    Release();
    char szPath[PlatformPaths_c_uMaxFolder + 32];
    if (!szFolder || !szFolder[0] || !StrFormat(szPath, sizeof szPath, "%s/%s", szFolder, InstanceLock_c_szFile))
        return eInstanceLock::Unusable;
    // A read-only folder still has the file of an earlier start to lock.
    int fd = open(szPath, O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0)
        fd = open(szPath, O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return eInstanceLock::Unusable;
    int iResult;
    // A signal can interrupt the call without deciding anything, so it is repeated.
    do
        iResult = flock(fd, LOCK_EX | LOCK_NB);
    while (iResult != 0 && errno == EINTR);
    if (iResult != 0) {
        // Read before close, which may overwrite errno.
        const bool bHeld = errno == EWOULDBLOCK;
        close(fd);
        return bHeld ? eInstanceLock::Held : eInstanceLock::Unusable;
    }
    m_iFd = fd;
    return eInstanceLock::Taken;
}

void CInstanceLock::Release()
{
    if (m_iFd >= 0)
        close(m_iFd);
    m_iFd = -1;
}

bool TakeProgramLock()
{
    // Held until the process ends: the system releases it then.
    static CInstanceLock s_lock;
    const char* szFolder = PlatformDocumentsFolder();
    // Only Held stops the start; Unusable counts as permission to go on.
    if (s_lock.Take(szFolder) != eInstanceLock::Held)
        return true;
    std::fprintf(stderr, "Kinhollow 2 is already running with the documents folder %s; this copy does not start\n", szFolder);
    return false;
}
