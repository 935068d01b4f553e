// One copy of the game per documents folder: a second lock on the folder is
// refused while the first is held, and taken once its holder has ended,
// however it ended.
#include "Platform/InstanceLock.h"
#include "support/TempFolders.h"
#include <csignal>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

class InstanceLockTest : public ::testing::Test {
protected:
    // A child process that takes the folder's lock, says so through a pipe
    // and then waits to be ended.
    pid_t StartHolder()
    {
        int pipeFds[2];
        if (pipe(pipeFds) != 0)
            return -1;
        const pid_t pid = fork();
        if (pid == 0) {
            close(pipeFds[0]);
            CInstanceLock lock;
            const char cTaken = lock.Take(m_folders.Documents().c_str()) == eInstanceLock::Taken ? 'y' : 'n';
            if (write(pipeFds[1], &cTaken, 1) != 1 || cTaken != 'y')
                _exit(2);
            pause();
            _exit(0);
        }
        close(pipeFds[1]);
        char cTaken = 0;
        const bool bTaken = pid > 0 && read(pipeFds[0], &cTaken, 1) == 1 && cTaken == 'y';
        close(pipeFds[0]);
        if (!bTaken && pid > 0) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
        return bTaken ? pid : -1;
    }

    TempFolders m_folders;
};

} // namespace

TEST_F(InstanceLockTest, ASecondLockIsRefusedUntilTheFirstIsReleased)
{
    const char* szFolder = m_folders.Documents().c_str();
    CInstanceLock first, second;
    ASSERT_EQ(first.Take(szFolder), eInstanceLock::Taken);
    EXPECT_TRUE(std::filesystem::is_regular_file(m_folders.Documents() + "/" + InstanceLock_c_szFile));
    EXPECT_EQ(second.Take(szFolder), eInstanceLock::Held);
    EXPECT_FALSE(second.IsHeld());
    first.Release();
    EXPECT_EQ(second.Take(szFolder), eInstanceLock::Taken);
    // The file left behind by the first holder does not count as a lock.
    EXPECT_EQ(first.Take(szFolder), eInstanceLock::Held);
}

TEST_F(InstanceLockTest, TheLockOfAProcessThatEndedOrDiedNeverBlocks)
{
    for (int iSignal : {SIGTERM, SIGKILL}) {
        SCOPED_TRACE(strsignal(iSignal));
        const pid_t pid = StartHolder();
        ASSERT_GT(pid, 0);
        CInstanceLock lock;
        EXPECT_EQ(lock.Take(m_folders.Documents().c_str()), eInstanceLock::Held);
        kill(pid, iSignal);
        int iStatus = 0;
        ASSERT_EQ(waitpid(pid, &iStatus, 0), pid);
        EXPECT_EQ(lock.Take(m_folders.Documents().c_str()), eInstanceLock::Taken);
    }
}

TEST_F(InstanceLockTest, AFolderWithoutRoomForTheLockFileIsUnusableNotHeld)
{
    // A plain file where the folder should be: no copy can save there, so
    // none is kept from starting by it.
    const std::string notAFolder = m_folders.Home() + "/plain";
    m_folders.WriteFile("plain", "x", true);
    CInstanceLock lock;
    EXPECT_EQ(lock.Take(notAFolder.c_str()), eInstanceLock::Unusable);
    EXPECT_EQ(lock.Take(""), eInstanceLock::Unusable);
}
