// A game that is not being saved is told to the player: once for each run
// of failures, and again when saving works again. CI runs as root, where
// permission bits do not stop a write, so the failures here are a plain
// file in the documents folder's place and a file-size limit (a full disk
// as a write sees it).
#include "GameStateFixture.h"
#include "Game/SaveNotice.h"
#include "support/RecordingScreens.h"
#include "core/vyoLog.h"
#include "core/vyoSaveFile.h"
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sys/resource.h>

namespace {

class SaveNoticeTest : public GameStateTest {
protected:
    void SetUp() override
    {
        GameStateTest::SetUp();
        m_pOldHandler = std::signal(SIGXFSZ, SIG_IGN);
    }
    void TearDown() override
    {
        std::signal(SIGXFSZ, m_pOldHandler);
        GameStateTest::TearDown();
    }

    // The boxes the house's next tick shows: the player's notices.
    std::string Told()
    {
        CSaveNotice::UpdateInHouse();
        std::string text;
        for (; m_uSeen < m_screens.calls.size(); ++m_uSeen)
            if (m_screens.calls[m_uSeen].kind == RecordingScreens::eCall::TextBox)
                text += m_screens.calls[m_uSeen].text;
        return text;
    }
    static bool SaysNotSaved(const std::string& s) { return s.find("cannot be saved") != std::string::npos; }
    static bool SaysSavedAgain(const std::string& s) { return s.find("being saved again") != std::string::npos; }

    // A plain file where the documents folder should be.
    void BlockFolder()
    {
        vyoLog::Destroy();
        std::filesystem::remove_all(m_folders.Documents());
        std::ofstream(m_folders.Documents()) << "not a folder";
    }
    void FreeFolder()
    {
        std::filesystem::remove(m_folders.Documents());
        std::filesystem::create_directory(m_folders.Documents());
    }

    void (*m_pOldHandler)(int) = nullptr;
    RecordingScreens m_screens;
    size_t m_uSeen = 0;
};

// Keeps writes beyond uBytes from the disk while it lives.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t uBytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_old);
        rlimit limit = m_old;
        limit.rlim_cur = uBytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &m_old); }

private:
    rlimit m_old{};
};

} // namespace

TEST_F(SaveNoticeTest, AnUnwritableFolderIsShownAtTheStartAndItsRecoveryToo)
{
    ASSERT_TRUE(CSaveNotice::ProbeFolder());
    EXPECT_EQ(Told(), "") << "a folder that can be written says nothing";
    EXPECT_FALSE(std::filesystem::exists(m_folders.Documents() + "/" + SaveNotice_c_szProbeFile));

    BlockFolder();
    testing::internal::CaptureStderr();
    m_pState->LoadStartupGame();
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("The documents folder " + m_folders.Documents() + " cannot be written"), std::string::npos) << err;
    EXPECT_TRUE(CSaveNotice::IsFailing());
    EXPECT_TRUE(SaysNotSaved(Told()));

    // The saves that fail after it are the same run: the player is not
    // told again.
    StartGameInProgress();
    testing::internal::CaptureStderr();
    EXPECT_FALSE(m_pState->SaveAll());
    EXPECT_FALSE(m_pState->SaveAll());
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(Told(), "");

    FreeFolder();
    EXPECT_TRUE(m_pState->SaveAll());
    EXPECT_TRUE(SaysSavedAgain(Told()));
    EXPECT_FALSE(CSaveNotice::IsFailing());
    EXPECT_TRUE(m_pState->SaveAll());
    EXPECT_EQ(Told(), "") << "a save that works is news only after a failure";
}

TEST_F(SaveNoticeTest, AFullDiskIsToldOnceAndASmallFileThatStillFitsEndsNothing)
{
    StartGameInProgress();
    ASSERT_TRUE(m_pState->SaveAll());
    EXPECT_EQ(Told(), "");
    {
        // The settings still fit; the game record does not.
        FileSizeLimit limit(4096);
        testing::internal::CaptureStderr();
        EXPECT_FALSE(m_pState->SaveAll());
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_NE(err.find("Could not write save file"), std::string::npos) << err;
        EXPECT_TRUE(SaysNotSaved(Told()));
        testing::internal::CaptureStderr();
        for (int i = 0; i < 3; ++i)
            EXPECT_FALSE(m_pState->SaveAll());
        testing::internal::GetCapturedStderr();
        EXPECT_EQ(Told(), "") << "neither told again nor taken for a recovery";
        EXPECT_TRUE(CSaveNotice::IsFailing());
    }
    EXPECT_TRUE(m_pState->SaveAll());
    EXPECT_TRUE(SaysSavedAgain(Told()));
    // The last good game was kept through it all.
    ASSERT_TRUE(m_pState->Load(1));
}

TEST_F(SaveNoticeTest, ANoticeWaitsForTheHouseAndAFailureNeverShownNeedsNoAllClear)
{
    CSaveNotice::Report(false, true);
    EXPECT_EQ(m_screens.Count(RecordingScreens::eCall::TextBox), 0) << "nothing is shown outside the house's tick";
    EXPECT_TRUE(SaysNotSaved(Told()));
    EXPECT_EQ(Told(), "") << "shown once";
    CSaveNotice::Report(true, true);
    EXPECT_TRUE(SaysSavedAgain(Told()));

    // A failure that ended before the house came on screen.
    CSaveNotice::Report(false, true);
    CSaveNotice::Report(true, true);
    EXPECT_EQ(Told(), "");
}
