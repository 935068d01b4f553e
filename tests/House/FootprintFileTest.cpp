// The footprint reader: views as written, and files that are bad in one
// place refused without a read or write outside them. Every file is handed
// over in a heap buffer of exactly its length, so the sanitizer build sees
// any access past the end.
#include "House/FootprintFile.h"
#include "HouseTestState.h"
#include "core/vyoLog.h"
#include "support/FootprintBytes.h"
#include "support/TempFolders.h"

#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <functional>
#include <vector>

namespace {

class FootprintFileTest : public ::testing::Test {
protected:
    void SetUp() override { vyoLog::Destroy(); }
    void TearDown() override { vyoLog::Destroy(); }

    std::unique_ptr<FootprintFile> Read(const std::string& bytes)
    {
        m_buffer.assign(bytes.begin(), bytes.end());
        return FootprintFile::FromBytes(m_buffer.data(), m_buffer.size(), "test.fmap");
    }
    // The lines about the file since the last look.
    size_t LogLines()
    {
        vyoLog::Destroy();
        const std::string log = m_folders.ReadFile("vyoLog.txt");
        std::filesystem::remove(m_folders.Documents() + "/vyoLog.txt");
        size_t n = 0;
        for (size_t at = log.find("Footprint test.fmap"); at != std::string::npos;
             at = log.find("Footprint test.fmap", at + 1))
            ++n;
        return n;
    }

    TempFolders m_folders;
    std::vector<u8> m_buffer;
};

void ExpectView(const FootprintView& v, const TestFootprintView& want)
{
    EXPECT_EQ(v.originX, want.originX);
    EXPECT_EQ(v.originY, want.originY);
    ASSERT_EQ(v.width, want.width);
    ASSERT_EQ(v.height, want.height);
    for (size_t i = 0; i < want.cells.size(); ++i)
        EXPECT_EQ(v.cells[i], want.cells[i]) << "cell " << i;
}

// A view A that is also the file's last bytes: A and B at offset 16.
std::string LastViewFile() { return FootprintFileBytes(FootprintFile_c_uTwoViews, NumberedFootprintView(5, 7, 100), nullptr); }

} // namespace

TEST_F(FootprintFileTest, TwoViewFileGivesBothViewsAsWritten)
{
    const TestFootprintView a = NumberedFootprintView(-8, 16, 100), b = NumberedFootprintView(24, -40, 200);
    auto pFile = Read(FootprintFileBytes(FootprintFile_c_uTwoViews, a, &b));
    ASSERT_NE(pFile, nullptr);
    ExpectView(pFile->viewA, a);
    ASSERT_TRUE(pFile->bHasViewB);
    ExpectView(pFile->viewB, b);
    EXPECT_EQ(LogLines(), 0u);
}

// A bad view A refuses the whole file, with one line in the log.
TEST_F(FootprintFileTest, FileWithABadFirstViewIsRefused)
{
    const u32 uA = 16;
    const struct Case {
        const char* what;
        std::function<void(std::string&)> spoil;
    } cases[] = {
        {"shorter than its header", [](std::string& s) { s.resize(12); }},
        {"unknown magic", [](std::string& s) { SetFootprintWord(s, 0, 0x464D4152); }},
        {"offset past the end", [](std::string& s) { SetFootprintWord(s, 8, (u32)s.size() + 4); }},
        {"view header past the end", [](std::string& s) { SetFootprintWord(s, 8, (u32)s.size() - 12); }},
        {"offset that wraps in 32 bits", [](std::string& s) { SetFootprintWord(s, 8, 0xFFFFFFF0u); }},
        {"offset off a word boundary", [](std::string& s) { SetFootprintWord(s, 8, 18); }},
        {"negative width", [&](std::string& s) { SetFootprintWord(s, uA + 8, (u32)-3); }},
        {"negative height", [&](std::string& s) { SetFootprintWord(s, uA + 12, (u32)INT_MIN); }},
        {"one cell more than the file holds", [&](std::string& s) {
             SetFootprintWord(s, uA + 8, 7);
             SetFootprintWord(s, uA + 12, 1);
         }},
        {"cell bytes that wrap in 32 bits", [&](std::string& s) {
             SetFootprintWord(s, uA + 8, 0x8000);
             SetFootprintWord(s, uA + 12, 0x8000);
         }},
        {"the largest sizes", [&](std::string& s) {
             SetFootprintWord(s, uA + 8, INT_MAX);
             SetFootprintWord(s, uA + 12, INT_MAX);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string bytes = LastViewFile();
        c.spoil(bytes);
        EXPECT_EQ(Read(bytes), nullptr);
        EXPECT_EQ(LogLines(), 1u);
    }
}

// A bad view B of a two-view file leaves view A, without a second view.
TEST_F(FootprintFileTest, BadSecondViewLeavesTheFirst)
{
    const TestFootprintView a = NumberedFootprintView(1, 2, 100), b = NumberedFootprintView(3, 4, 200);
    const u32 uB = 16 + FootprintViewBytes(a), uSize = uB + FootprintViewBytes(b);
    const struct Case {
        const char* what;
        std::function<void(std::string&)> spoil;
    } cases[] = {
        {"offset past the end", [&](std::string& s) { SetFootprintWord(s, 12, 0x7FFFFFF0u); }},
        {"view header past the end", [&](std::string& s) { SetFootprintWord(s, 12, uSize - 8); }},
        {"negative width", [&](std::string& s) { SetFootprintWord(s, uB + 8, (u32)-1); }},
        {"more cells than the file holds", [&](std::string& s) { SetFootprintWord(s, uB + 12, 3); }},
        {"cell bytes that wrap in 32 bits", [&](std::string& s) {
             SetFootprintWord(s, uB + 8, 0x40000000);
             SetFootprintWord(s, uB + 12, 4);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string bytes = FootprintFileBytes(FootprintFile_c_uTwoViews, a, &b);
        c.spoil(bytes);
        auto pFile = Read(bytes);
        ASSERT_NE(pFile, nullptr);
        ExpectView(pFile->viewA, a);
        EXPECT_FALSE(pFile->bHasViewB);
        EXPECT_EQ(LogLines(), 1u);
    }
}

// The second view of a one-view file is emptied where it lies: its size
// words become 0 in the copy, never in the caller's bytes, and an offset
// outside the file writes nothing and leaves the piece one view.
TEST_F(FootprintFileTest, OneViewFileEmptiesItsSecondView)
{
    const TestFootprintView a = NumberedFootprintView(1, 2, 100), b = NumberedFootprintView(-5, 6, 200);
    const std::string bytes = FootprintFileBytes(FootprintFile_c_uOneView, a, &b);
    auto pFile = Read(bytes);
    ASSERT_NE(pFile, nullptr);
    ExpectView(pFile->viewA, a);
    ASSERT_TRUE(pFile->bHasViewB);
    EXPECT_EQ(pFile->viewB.width, 0);
    EXPECT_EQ(pFile->viewB.height, 0);
    EXPECT_EQ(pFile->viewB.originX, -5);
    const u32 uB = 16 + FootprintViewBytes(a);
    EXPECT_EQ(pFile->words[(uB + 8) / 4], 0u);
    EXPECT_EQ(pFile->words[(uB + 12) / 4], 0u);
    EXPECT_EQ(m_buffer[uB + 8], 3) << "the bytes read from are left alone";

    // Sizes that could not be read as a view do not matter: they are cleared.
    std::string negative = bytes;
    SetFootprintWord(negative, uB + 8, (u32)-9);
    pFile = Read(negative);
    ASSERT_NE(pFile, nullptr);
    EXPECT_TRUE(pFile->bHasViewB);
    EXPECT_EQ(pFile->viewB.width, 0);
    EXPECT_EQ(LogLines(), 0u);

    for (u32 uOffset : {(u32)bytes.size(), (u32)bytes.size() - 8, 0xFFFFFFFCu, uB + 2}) {
        SCOPED_TRACE(uOffset);
        std::string outside = bytes;
        SetFootprintWord(outside, 12, uOffset);
        pFile = Read(outside);
        ASSERT_NE(pFile, nullptr);
        ExpectView(pFile->viewA, a);
        EXPECT_FALSE(pFile->bHasViewB);
    }
    EXPECT_EQ(LogLines(), 4u);
}

// Through the content map: the file of that name in the data folder, read
// whole; a missing file gives none quietly, one too long to be a footprint
// is refused.
TEST_F(FootprintFileTest, ContentMapReadsTheFileWhole)
{
    HouseTestState state;
    const TestFootprintView a = NumberedFootprintView(1, 2, 100);
    state.WriteData("piece.png.fmap", FootprintFileBytes(FootprintFile_c_uOneView, a, &a));
    auto pFile = CContentMap::LoadFootprint("piece.png.fmap");
    ASSERT_NE(pFile, nullptr);
    ExpectView(pFile->viewA, a);

    EXPECT_EQ(CContentMap::LoadFootprint("missing.png.fmap"), nullptr);
    EXPECT_EQ(CContentMap::LoadFootprint(nullptr), nullptr);
    std::string huge = FootprintFileBytes(FootprintFile_c_uOneView, a, &a);
    huge.resize(FootprintFile_c_uMaxBytes + 1, '\0');
    state.WriteData("huge.png.fmap", huge);
    EXPECT_EQ(CContentMap::LoadFootprint("huge.png.fmap"), nullptr);
    huge.resize(FootprintFile_c_uMaxBytes);
    state.WriteData("huge.png.fmap", huge);
    EXPECT_NE(CContentMap::LoadFootprint("huge.png.fmap"), nullptr) << "the largest file still reads";
}
