/*
 * Checks the settings reader against real files in temporary folders. A read looks in the
 * documents folder, then in the home folder, keeps the file's text in a cache under its name, and
 * searches that text for the key. The cache outlives a single read, so rewriting a file has no
 * effect until the cache is reset or another file is read.
 */
#include "core/vyoIni.h"
#include "core/vyoLog.h"
#include "support/TempFolders.h"
#include <cstring>
#include <gtest/gtest.h>
#include <string>

namespace {

class IniTest : public ::testing::Test {
protected:
    void SetUp() override { ResetIniCache(); }
    void TearDown() override { ResetIniCache(); }

    std::string String(const char* key, const char* def, int maxLength = 30)
    {
        char out[64];
        // The fill character marks untouched bytes: the reader may write maxLength characters plus
        // the terminator, for example 31 of the 64 bytes with the default of 30.
        std::memset(out, '#', sizeof out);
        ReadIniString(out, maxLength, key, def, "vyo.ini");
        // Nothing beyond maxLength + 1 bytes is touched.
        for (size_t i = (size_t)maxLength + 1; i < sizeof out; ++i)
            EXPECT_EQ(out[i], '#') << "byte " << i;
        return out;
    }

    TempFolders m_folders;
};

TEST_F(IniTest, MissingFileGivesTheDefaults)
{
    EXPECT_EQ(ReadIniInt("FullScreen", 7, "vyo.ini"), 7);
    EXPECT_EQ(String("Distributor", "VYO"), "VYO");
}

TEST_F(IniTest, ValuesAsTheGameReadsThem)
{
    // Each text is read both as a number and as a string. The number default -5 appears just when
    // the key is absent; a key with an empty or non-numeric value gives 0, while the string
    // default also covers the empty value.
    const struct {
        const char* what;
        const char* file;
        const char* key;
        int expectedInt;
        const char* expectedString;
    } cases[] = {
        {"plain", "FullScreen=1\n", "FullScreen", 1, "1"},
        {"key found inside a longer key", "ForceFullScreen=1\n", "FullScreen", 1, "1"},
        {"keys match in any case", "FULLSCREEN=1\n", "fullscreen", 1, "1"},
        {"value in capitals comes back lower-cased", "Distributor=ACME Games\r\n", "Distributor", 0, "acme games"},
        {"empty value gives the default", "Distributor=\nFullScreen=1\n", "Distributor", 0, "VYO"},
        {"value at the end of the text", "x=1\nDistributor=Shop", "Distributor", 0, "shop"},
        {"not a number", "FullScreen=yes\n", "FullScreen", 0, "yes"},
        {"number with trailing text", "FullScreen=42abc\n", "FullScreen", 42, "42abc"},
        {"huge number saturates", "FullScreen=99999999999999\n", "FullScreen", 2147483647, "99999999999999"},
        {"missing key", "Other=1\n", "FullScreen", -5, "VYO"},
        {"first occurrence wins", "FullScreen=2\nFullScreen=3\n", "FullScreen", 2, "2"},
        {"sections and comments are plain text", "[video]\n;FullScreen=4\n", "FullScreen", 4, "4"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ResetIniCache();
        m_folders.WriteFile("vyo.ini", c.file);
        EXPECT_EQ(ReadIniInt(c.key, -5, "vyo.ini"), c.expectedInt);
        EXPECT_EQ(String(c.key, "VYO"), c.expectedString);
    }
}

TEST_F(IniTest, LongValuesAreCutAtMaxLength)
{
    m_folders.WriteFile("vyo.ini", "Distributor=" + std::string(40, 'Q') + "\n");
    EXPECT_EQ(String("Distributor", "VYO", 30), std::string(30, 'q'));
    EXPECT_EQ(String("Distributor", "VYO", 0), "");
    // A long default is cut the same way.
    ResetIniCache();
    // The empty file replaces the long value, so the default is used; unlike a value from the file
    // it keeps its capitals.
    m_folders.WriteFile("vyo.ini", "");
    EXPECT_EQ(String("Distributor", "ABCDEFGH", 3), "ABC");
}

TEST_F(IniTest, OverlongKeyGivesTheDefault)
{
    const std::string key(120, 'k');
    m_folders.WriteFile("vyo.ini", key + "=1\n");
    EXPECT_EQ(ReadIniInt(key.c_str(), 9, "vyo.ini"), 9);
}

TEST_F(IniTest, DocumentsFolderComesBeforeTheHomeFolder)
{
    m_folders.WriteFile("vyo.ini", "FullScreen=2\n", true);
    EXPECT_EQ(ReadIniInt("FullScreen", 0, "vyo.ini"), 2);
    ResetIniCache();
    m_folders.WriteFile("vyo.ini", "FullScreen=1\n");
    EXPECT_EQ(ReadIniInt("FullScreen", 0, "vyo.ini"), 1);
}

TEST_F(IniTest, FileIsCachedByName)
{
    m_folders.WriteFile("vyo.ini", "FullScreen=1\n");
    m_folders.WriteFile("other.ini", "FullScreen=5\n");
    EXPECT_EQ(ReadIniInt("FullScreen", 0, "vyo.ini"), 1);
    m_folders.WriteFile("vyo.ini", "FullScreen=3\n");
    EXPECT_EQ(ReadIniInt("FullScreen", 0, "vyo.ini"), 1);
    // The cache holds one file, so reading the second name pushes out the first, and the next read
    // picks up the rewritten value 3.
    EXPECT_EQ(ReadIniInt("FullScreen", 0, "other.ini"), 5);
    EXPECT_EQ(ReadIniInt("FullScreen", 0, "vyo.ini"), 3);
}

TEST_F(IniTest, OversizedFileIsIgnored)
{
    m_folders.WriteFile("vyo.ini", "FullScreen=1\n" + std::string(40000, ' '));
    // Closing the log here starts a new file with the next message, and closing it again before
    // the log is read flushes it, so the count covers just these three reads.
    vyoLog::Destroy();
    EXPECT_EQ(ReadIniInt("FullScreen", 0, "vyo.ini"), 0);
    // The start asks for many keys: the file is said once.
    EXPECT_EQ(ReadIniInt("ForceFullScreen", 0, "vyo.ini"), 0);
    EXPECT_EQ(String("Distributor", "VYO"), "VYO");
    vyoLog::Destroy();
    const std::string log = m_folders.ReadFile("vyoLog.txt");
    size_t uLines = 0;
    for (size_t at = log.find("vyo.ini is larger than"); at != std::string::npos; at = log.find("vyo.ini is larger than", at + 1))
        ++uLines;
    EXPECT_EQ(uLines, 1u) << log;
}

} // namespace
