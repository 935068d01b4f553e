/*
 * Checks how the home, documents and bundle folders are taken from environment variables when the
 * path is close to the longest one allowed. A path of 511 characters is accepted whole; one of 512
 * gives an empty string, one message and no folder on disk. The second test follows a refused home
 * folder on to the settings file. Log and ini cache are process-wide, so they are dropped whenever
 * the folders change.
 */
#include "Platform/PlatformPaths.h"
#include "core/vyoIni.h"
#include "core/vyoLog.h"
#include "core/vyoPaths.h"
#include "support/ScopedEnv.h"
#include "support/TempFolders.h"
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace {

// The search resumes one character after each match, so overlapping matches count too.
size_t Occurrences(const std::string& text, const std::string& what)
{
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++n;
    return n;
}

class PlatformPathsTest : public ::testing::Test {
protected:
    void SetUp() override { vyoLog::Destroy(); }
    void TearDown() override
    {
        vyoLog::Destroy();
        ResetIniCache();
    }

    std::string LongBase() const { return m_folders.LongPathBase(); }
    // Closes the log before reading it, so a later message opens it anew.
    std::string Log()
    {
        vyoLog::Destroy(); // flushes it
        return m_folders.ReadFile("vyoLog.txt");
    }

    TempFolders m_folders;
};

} // namespace

TEST_F(PlatformPathsTest, AFolderThatDoesNotFitIsRefusedNeverCut)
{
    // The limit applies to value and suffix together. "/kinhollow2" has 11 characters, so 500 + 11
    // = 511 fits and 501 does not; "/.local/share/kinhollow2" has 24, so 487 + 24 = 511 fits.
    enum eFolder { eHome, eDocuments, eBundle };
    struct Case {
        const char* variable;
        size_t uLength;       // of the variable's value
        eFolder folder;
        const char* szSuffix; // what the folder adds to the value
        bool bFits;
    } cases[] = {
        {"HOME", 511, eHome, "", true},
        {"HOME", 512, eHome, "", false},
        {"HOME", 644, eHome, "", false},
        {"XDG_DATA_HOME", 500, eDocuments, "/kinhollow2", true},
        {"XDG_DATA_HOME", 501, eDocuments, "/kinhollow2", false},
        {"XDG_DATA_HOME", 544, eDocuments, "/kinhollow2", false},
        // Without XDG_DATA_HOME the documents folder is made from HOME.
        {"HOME", 487, eDocuments, "/.local/share/kinhollow2", true},
        {"HOME", 488, eDocuments, "/.local/share/kinhollow2", false},
        {"KINHOLLOW_BUNDLE", 511, eBundle, "", true},
        {"KINHOLLOW_BUNDLE", 512, eBundle, "", false},
        {"KINHOLLOW_BUNDLE", 521, eBundle, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.variable) + " of " + std::to_string(c.uLength));
        const std::string value = m_folders.LongPath(c.uLength);
        ASSERT_EQ(value.size(), c.uLength);
        const bool bFromHome = c.folder == eDocuments && std::string(c.variable) == "HOME";
        // Optional, so that XDG_DATA_HOME is taken away only in the cases built from HOME, and
        // comes back at the end of the turn.
        std::optional<ScopedEnv> noXdg;
        if (bFromHome)
            noXdg.emplace("XDG_DATA_HOME", nullptr);
        ScopedEnv env(c.variable, value.c_str());
        // A log still open from the previous case would lie in that case's folder.
        vyoLog::Destroy();

        testing::internal::CaptureStderr();
        const char* (*pFolder)() = c.folder == eHome ? PlatformHomeFolder
            : c.folder == eDocuments ? PlatformDocumentsFolder : PlatformBundleFolder;
        // Asked twice and kept as copies: the answer must stay the same, while the message may
        // appear only once.
        const std::string first = pFolder();
        const std::string second = pFolder();
        const bool bUsable = PlatformFoldersUsable();
        const std::string err = testing::internal::GetCapturedStderr();

        EXPECT_EQ(second, first);
        // A refused home folder still leaves the program usable, because the documents folder then
        // comes from XDG_DATA_HOME.
        EXPECT_EQ(bUsable, c.bFits || c.folder == eHome) << "only the home folder may be missing";
        const std::string message = std::string("folder (from ") + c.variable + ")";
        if (c.bFits) {
            EXPECT_EQ(first, value + c.szSuffix);
            EXPECT_EQ(err.find(message), std::string::npos) << err;
            if (c.folder == eDocuments) {
                EXPECT_TRUE(std::filesystem::is_directory(first));
            }
            // Clears the tree so that a later refused case can prove it made no folder.
            std::filesystem::remove_all(LongBase());
            continue;
        }
        EXPECT_EQ(first, "");
        EXPECT_EQ(Occurrences(err, message), 1u) << err;
        // The message names the full length, suffix included: 501 + 11 is reported as 512.
        EXPECT_NE(err.find(std::to_string(c.uLength + std::string(c.szSuffix).size()) + " characters long"),
                  std::string::npos)
            << err;
        EXPECT_FALSE(std::filesystem::exists(LongBase())) << "no folder made, cut or whole";
        if (c.folder == eDocuments) {
            // Nowhere to write: not even the log lands at the root.
            EXPECT_EQ(std::string(MakeUserPath("vyoLog.txt", false)), "");
        } else {
            EXPECT_EQ(Occurrences(Log(), message), 1u);
        }
    }
}

TEST_F(PlatformPathsTest, ARefusedHomeFolderGivesNoSettingsFile)
{
    const struct {
        size_t uLength;
        // Serves twice: as the value expected from the file, and as the sign that the home folder
        // fits.
        i32 iFullScreen;
    } cases[] = {{511, 1}, {512, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.uLength);
        const std::string home = m_folders.LongPath(c.uLength);
        // The folder and its file really exist in both cases, so reading 0 at 512 characters comes
        // from the refusal and not from a missing file.
        std::filesystem::create_directories(home);
        std::ofstream(home + "/vyo.ini") << "FullScreen=1\n";
        ScopedEnv env("HOME", home.c_str());
        // Without this the second case could be answered with the value cached in the first.
        ResetIniCache();
        EXPECT_EQ(ReadIniInt("FullScreen", 0, "vyo.ini"), c.iFullScreen);
        EXPECT_EQ(std::string(MakeUserPath("vyo.ini", true)), c.iFullScreen ? home + "/vyo.ini" : "");
        std::filesystem::remove_all(LongBase());
    }
}
