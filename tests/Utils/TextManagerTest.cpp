/*
 * Checks the path of a text from the built-in table through the overrides in "sm.xml" to the
 * formatted result, and also the random names and the fonts. Tests on the fixture write the
 * override file first and then call Build, because the manager takes the overrides in when it is
 * created. Build also closes the log and keeps a copy, which the tests search for the lines the
 * load wrote. The formatting and name tests call free functions and need no manager.
 */
#include <optional>
#include "support/ScopedBundle.h"
#include "Utils/StringTable.h"
#include "Utils/TextManager.h"
#include "Utils/BundleNotes.h"
#include "Platform/PlatformPaths.h"
#include "core/vyoLog.h"
#include "graphics/vyoGraphics.h"
#include "support/ScriptedRandom.h"
#include "support/TempFolders.h"
#include <gtest/gtest.h>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

const char* const kUnknown = "Unknown String Id!!!!";

// Points the bundle folder at a fresh folder, so that each test chooses its
// own "sm.xml", and sends the log into the test's documents folder.
class TextManagerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The bundle lies beside the documents folder, so the override file and the log stay
        // apart.
        m_bundle = m_folders.Documents() + "/../bundle";
        std::filesystem::create_directories(m_bundle);
        // The folder is redirected before the old manager goes, so the next Instance() can only
        // read from the new place. No manager is built here: the test must first have the chance
        // to write its file.
        m_bundleScope.emplace(m_bundle);
        CTextManager::DestroyInstance();
        vyoLog::Destroy();
        ResetBundleNotes();
    }
    void TearDown() override
    {
        CTextManager::DestroyInstance();
        vyoLog::Destroy();
        m_bundleScope.reset();
    }
    void WriteOverrides(const std::string& content) const
    {
        // Binary mode keeps line ends and zero bytes exactly as given. The unnamed stream closes
        // at the end of the statement, so the file is complete before Build reads it.
        std::ofstream(m_bundle + "/sm.xml", std::ios::binary) << content;
    }
    // The manager built now, and the log it wrote.
    CTextManager* Build()
    {
        CTextManager* p = CTextManager::Instance();
        // Closing the log completes the file before it is read. m_log is a copy from this moment:
        // lines logged later are not in it.
        vyoLog::Destroy();
        m_log = m_folders.ReadFile("vyoLog.txt");
        return p;
    }
    size_t LogCount(const std::string& what) const
    {
        size_t n = 0;
        for (size_t pos = m_log.find(what); pos != std::string::npos; pos = m_log.find(what, pos + 1))
            ++n;
        return n;
    }
    // Counts the ids that have a row, not the rows, so a repeated id counts once.
    static i32 FirstRowCount()
    {
        i32 n = 0;
        CStringTable table;
        for (i32 id = 1; id < StringTable_c_iIndexSize; ++id)
            n += table.FindRow(id) != nullptr;
        return n;
    }

    TempFolders m_folders;
    std::string m_bundle, m_log;
    // Optional because the folder's path is only known in SetUp, and so that TearDown can end the
    // redirection after the manager is gone.
    std::optional<ScopedBundle> m_bundleScope;
};

TEST_F(TextManagerTest, LookupsByIdWithoutOverrides)
{
    CTextManager* tm = Build();
    // Id 0 means no text and gives an empty string, unlike other ids without a row, which give the
    // placeholder.
    EXPECT_STREQ(tm->GetString(0), "");
    for (i32 id : {2298, 2340, 2344, 2703, 2816, 2822, 2957, 2959, -1, 100000})
        EXPECT_STREQ(tm->GetString(id), kUnknown) << id;
    EXPECT_STREQ(tm->GetString(eSayHe), "He");
    EXPECT_STREQ(tm->GetString(eSayShe), "She");
    // No file: the built-in texts, and one line that says so.
    EXPECT_NE(m_log.find("sm.xml is missing; the built-in texts are shown"), std::string::npos) << m_log;
    // The first and the last occurrence are the same, so the file is named exactly once.
    EXPECT_EQ(m_log.find("sm.xml"), m_log.rfind("sm.xml")) << m_log;
}

TEST_F(TextManagerTest, TheFirstRowOfARepeatedIdServes)
{
    const CStringRow* rows = CStringTable::Rows();
    CStringTable table;
    i32 iRepeats = 0;
    for (i32 i = 0; i < CStringTable::RowCount(); ++i) {
        // FindRow returns a pointer into the array of Rows(), so comparing addresses tells which
        // row comes first.
        const CStringRow* first = table.FindRow(rows[i].id);
        ASSERT_NE(first, nullptr) << rows[i].szKey;
        EXPECT_LE(first, &rows[i]);
        if (first != &rows[i]) {
            ++iRepeats;
            EXPECT_EQ(first->id, rows[i].id);
        }
    }
    EXPECT_EQ(iRepeats, 3);
    EXPECT_STREQ(table.FindRow(168)->szKey, "eString_DoingAerobics");
    EXPECT_STREQ(table.FindRow(2815)->szKey, "eEventFreeStuffResultA");
    EXPECT_STREQ(table.FindRow(2821)->szKey, "eEventFitnessOrDanceResultA");
}

TEST_F(TextManagerTest, OneOverrideReplacesItsKeyAndEveryOtherKeyIsLogged)
{
    // Two kinds of line break are mixed here: the two characters backslash and n become a real
    // line break, while the file's own carriage return and line feed inside the text are dropped.
    // "Fine\nthen!" is what remains.
    WriteOverrides("<Strings>\r\n<Text id=\"eOK\">Fine\\nthen\r\n!</Text>\n</Strings>\n");
    CTextManager* tm = Build();
    EXPECT_STREQ(tm->GetString(eOK), "Fine\nthen!");
    EXPECT_STREQ(tm->GetString(eSayHe), "He");
    // One line for each id that has a row, less the one for eOK, which the file does provide.
    EXPECT_EQ(LogCount("String Table (sm.xml) malformed near id=\""), (size_t)FirstRowCount() - 1);
    EXPECT_EQ(LogCount("malformed near id=\"eOK\""), 0u);
    EXPECT_EQ(LogCount("malformed near id=\"eSayHe\""), 1u);
}

TEST_F(TextManagerTest, MalformedElementsKeepTheirBuiltInText)
{
    // The file is a std::string because one case holds zero bytes, which would end a C string
    // early. A null in logged means that the log is not checked for that case.
    struct Case { const char* name; std::string file; const char* ok; const char* cancel; const char* logged; };
    // The texts are copied into strings that outlive the temporary tables and the cases, which
    // keep only pointers to them.
    const std::string builtOk = CStringTable().Find(eOK);
    const std::string builtCancel = CStringTable().Find(eCancel);
    const Case cases[] = {
        {"no closing tag", "<Text id=\"eOK\">Okay", builtOk.c_str(), builtCancel.c_str(),
         "malformed looking for </Text> after eOK"},
        {"no '>' after the key", "<Text id=\"eOK\"", builtOk.c_str(), builtCancel.c_str(), nullptr},
        // An element that runs into the next one does not hide that one's end.
        {"unclosed before another", "<Text id=\"eOK\">one<Text id=\"eCancel\">two</Text>",
         "one<Text id=\"eCancel\">two", "two", nullptr},
        {"binary junk", std::string("\0\xff<Text id=\"eOK\"\0>x</Text>\0", 28), "x", builtCancel.c_str(), nullptr},
    };
    for (const Case& c : cases) {
        // The manager must be rebuilt for each case, or it would still show the overrides of the
        // case before.
        CTextManager::DestroyInstance();
        vyoLog::Destroy();
        WriteOverrides(c.file);
        CTextManager* tm = Build();
        EXPECT_STREQ(tm->GetString(eOK), c.ok) << c.name;
        EXPECT_STREQ(tm->GetString(eCancel), c.cancel) << c.name;
        if (c.logged) {
            EXPECT_EQ(LogCount(c.logged), 1u) << c.name;
        }
    }
}

TEST_F(TextManagerTest, AHugeOverrideFileIsRefused)
{
    // One byte over the limit. The element put at the front is 25 characters long and replaces as
    // many, so the size stays the same. It is well formed: a loader that read just the beginning
    // would show "Big" and fail the test.
    std::string huge((size_t)StringTable_c_lMaxOverrideBytes + 1, 'x');
    huge.replace(0, 25, "<Text id=\"eOK\">Big</Text>");
    WriteOverrides(huge);
    CTextManager* tm = Build();
    EXPECT_STREQ(tm->GetString(eOK), CStringTable().Find(eOK));
    EXPECT_EQ(LogCount("String Table (sm.xml) refused"), 1u);
}

TEST_F(TextManagerTest, FormatStringFillsTheOverriddenText)
{
    WriteOverrides("<Text id=\"eOK\">{name} is {he/she}, {award}.</Text>");
    CTextManager* tm = Build();
    char buf[64];
    EXPECT_STREQ(tm->FormatString(buf, 64, eOK, "Ann", false, 7, nullptr, false), "Ann is she, 7.");
    // The text for an unknown id goes through the formatter unchanged, and id 0 gives an empty
    // result here too.
    EXPECT_STREQ(tm->FormatString(buf, 64, 2959, "Ann", false, 7, nullptr, false), kUnknown);
    EXPECT_STREQ(tm->FormatString(buf, 64, 0, "Ann", false, 7, nullptr, false), "");
}

// The arguments of one FormatText call and its result. The length is the size of the buffer with
// the closing zero, so at most length - 1 characters appear.
struct FormatCase {
    const char* text;
    i32 length;
    const char* name;
    bool male;
    i32 number;
    const char* name2;
    bool first;
    const char* expected;
};

TEST(FormatText, Placeholders)
{
    // A value that does not fit whole is not cut: its placeholder stays and is copied as plain
    // text up to the end. For "Hi {name}!" with length 6 there is room for 5 characters; "Hi "
    // takes 3 and "Ann" does not fit in the other 2, so "Hi {n" results. Length 7 has room for "Hi
    // Ann", and 8 for the "!" as well. A null name also leaves its placeholder standing.
    const FormatCase cases[] = {
        {"{name} is {he/she}.", 64, "Ann", false, 0, nullptr, false, "Ann is she."},
        {"{name} is {he/she}.", 64, nullptr, false, 0, nullptr, false, "{name} is she."},
        {"{He/She} likes {his/her} {him/her}", 64, "Bo", true, 0, nullptr, false, "He likes his him"},
        {"Prize: {award} coins", 64, nullptr, false, 25, nullptr, false, "Prize: 25 coins"},
        {"{award}", 64, nullptr, false, -3, nullptr, false, "-3"},
        {"{name} and {name2}", 64, "Ann", true, 0, "Bo", false, "Ann and Bo"},
        {"{name} and {name2}", 64, "Ann", true, 0, nullptr, false, "Ann and {name2}"},
        {"{first/2/second}", 64, nullptr, true, 0, nullptr, true, "first"},
        {"{first/2/second}", 64, nullptr, true, 0, nullptr, false, "second"},
        {"{a/2/b/c}", 64, nullptr, false, 0, nullptr, false, "b/c"},
        {"{mystery} {", 64, "Ann", true, 0, nullptr, false, "{mystery} {"},
        {"{name} wins", 10, "Abcdefghijk", true, 0, nullptr, false, "{name} wi"},
        {"Hi {name}!", 6, "Ann", true, 0, nullptr, false, "Hi {n"},
        {"Hi {name}!", 7, "Ann", true, 0, nullptr, false, "Hi Ann"},
        {"Hi {name}!", 8, "Ann", true, 0, nullptr, false, "Hi Ann!"},
        {"abc", 1, nullptr, true, 0, nullptr, false, ""},
    };
    for (const FormatCase& c : cases) {
        char buf[64];
        // Filled with a visible character, so that a missing closing zero shows up in the
        // comparison.
        std::memset(buf, '#', sizeof(buf));
        FormatText(buf, c.length, c.text, c.name, c.male, c.number, c.name2, c.first);
        EXPECT_STREQ(buf, c.expected) << c.text << " / " << c.length;
    }
}

TEST(ComposeRandomName, WordsAroundTheDrawnPosition)
{
    struct Case { const char* first; i32 pFirst; const char* second; i32 pSecond; i32 length; const char* expected; };
    const Case cases[] = {
        {"Ann,Bob Cy", 0, "ette, ina", 0, 32, "Annette"},
        {"Ann,Bob Cy", 5, "ette, ina", 7, 32, "Bobina"},    // inside a word: back to its start
        {"Ann,Bob Cy", 3, "ette, ina", 4, 32, "Bobina"},    // on separators: the word after them
        {"Ann, ", 4, "x", 0, 32, "Annx"},                   // only separators follow: the first word
        {"Abcdef", 2, "ghij", 1, 5, "Abcd"},                 // the whole fits length - 1
    };
    for (const Case& c : cases) {
        ScriptedRandom rnd;
        // The position is drawn over the whole length of the text, separators included. In
        // "Ann,Bob Cy" that is 0 to 9: position 5 is the "o" of "Bob", so the word is taken from
        // 4.
        rnd.Push(c.pFirst, (i32)std::strlen(c.first));
        rnd.Push(c.pSecond, (i32)std::strlen(c.second));
        char buf[32];
        ComposeRandomName(buf, c.length, c.first, c.second);
        EXPECT_STREQ(buf, c.expected) << c.first << " " << c.pFirst;
        // Both draws must have been used, one for each half of the name.
        EXPECT_EQ(rnd.Remaining(), 0u);
    }
}

TEST_F(TextManagerTest, FontsByIndexAndTheDefaultFont)
{
    vyoGraphics* gfx = vyoGraphics::Create(800, 600, "test", true, 32);
    CTextManager* tm = Build();
    tm->LoadFonts();
    ASSERT_NE(tm->GetFont(0), nullptr);
    for (i32 i = 0; i < 4; ++i)
        for (i32 j = i + 1; j < 4; ++j)
            EXPECT_NE(tm->GetFont(i), tm->GetFont(j));
    // An index outside 0 to 3 falls back to font 0, on either side.
    EXPECT_EQ(tm->GetFont(4), tm->GetFont(0));
    EXPECT_EQ(tm->GetFont(-1), tm->GetFont(0));
    EXPECT_EQ(tm->GetFont32Bold(), tm->GetFont(2));
    EXPECT_EQ(tm->GetFont36Bold(), tm->GetFont(3));
    EXPECT_EQ(gfx->GetDefaultFont(), tm->GetFont(2));
    CTextManager::DestroyInstance();
    // Destroying the manager must also clear the default font, or the graphics would keep a
    // pointer to a font that is gone. The graphics object has to outlive the manager for this
    // check, so it is destroyed last.
    EXPECT_EQ(gfx->GetDefaultFont(), nullptr);
    vyoGraphics::Destroy();
}

} // namespace

// The bundle's own "sm.xml" names every key, so a normal start logs nothing
// about it, and each override reads exactly as the built-in text.
TEST(BundleTextOverrides, EveryKeyIsFoundAndShowsItsBuiltInText)
{
    TempFolders folders;
    CTextManager::DestroyInstance();
    vyoLog::Destroy();
    CTextManager* tm = CTextManager::Instance();
    vyoLog::Destroy();
    const std::string log = folders.ReadFile("vyoLog.txt");
    EXPECT_EQ(log.find("sm.xml"), std::string::npos) << log.substr(0, 400);

    CStringTable table;
    // A second table is loaded because the manager's GetString cannot tell the two sources apart:
    // it gives the same text whether an override was found or the built-in row served.
    ASSERT_TRUE(table.LoadOverrides((std::string(KH_BUNDLE_DIR) + "/sm.xml").c_str()));
    i32 iRows = 0;
    for (i32 id = 1; id <= StringTable_c_iMaxId; ++id) {
        const CStringRow* pRow = table.FindRow(id);
        if (!pRow)
            continue;
        ++iRows;
        ASSERT_NE(table.GetOverride(id), nullptr) << pRow->szKey;
        EXPECT_STREQ(table.GetOverride(id), pRow->szText) << pRow->szKey;
        EXPECT_STREQ(tm->GetString(id), pRow->szText) << pRow->szKey;
    }
    // Keeps the loop from passing when hardly any id has a row.
    EXPECT_GT(iRows, 600);
    CTextManager::DestroyInstance();
}
