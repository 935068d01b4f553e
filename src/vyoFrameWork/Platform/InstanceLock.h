#pragma once
// One copy of the game per documents folder. Two copies sharing the folder
// would each save their own family over the other's game and then over its
// backup, so the second one must not start.
//
// The lock is an advisory lock (flock) on the file "kinhollow2.lock" in the
// documents folder, taken before the log or any save is touched. The
// system drops it when its holder ends in any way, crashes and kills
// included, so the lock of a copy that died never blocks the next start;
// the file itself stays and means nothing on its own.
#include "core/vyoTypes.h"

constexpr const char* InstanceLock_c_szFile = "kinhollow2.lock";

enum class eInstanceLock {
    Taken,    // this copy holds the lock
    Held,     // another running copy holds it: this one must not start
    Unusable, // no lock file can be opened (the folder is unusable)
};

class CInstanceLock {
public:
    CInstanceLock() = default;
    ~CInstanceLock();
    CInstanceLock(const CInstanceLock&) = delete;
    CInstanceLock& operator=(const CInstanceLock&) = delete;

    // Tries to take the lock of the folder without waiting.
    eInstanceLock Take(const char* szFolder);
    void Release();
    bool IsHeld() const { return m_iFd >= 0; }

private:
    int m_iFd = -1;
};

// The program's own lock: taken in the documents folder at start-up. When
// another copy holds it, says so on standard error and answers false (the
// program then ends with status 1, having written nothing). A folder where
// no lock file can be made does not stop the start: the game cannot save
// there either, and the save checks tell the player so.
bool TakeProgramLock();
