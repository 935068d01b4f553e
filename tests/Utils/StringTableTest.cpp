// The string table as the game uses it: every key resolves to its own text,
// every id the sources hand to the text manager has one, and the ids the
// game's screens, letters and lists name all have rows.
#include "Utils/StringTable.h"
#include "Utils/TextManager.h"
#include "core/vyoLog.h"
#include "support/TempFolders.h"

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

// What the manager returns for an id without a row. The tests compare against it to tell a missing
// row from a real text.
const char* const kUnknown = "Unknown String Id!!!!";

// One row of the string list, with the key turned into text so that failures and the source scan
// can name it.
struct KeyRow {
    i32 id;
    const char* key;
    const char* text;
};

// The first row of every id, as StringIds.h turns them into enumerators.
const KeyRow kKeys[] = {
#define KH_STRING(id, key, text) {key, #key, text},
#define KH_STRING_AGAIN(id, key, text)
#include "Utils/StringTable.inc"
#undef KH_STRING
#undef KH_STRING_AGAIN
};

class StringTableTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The manager and the log are single instances that may be left from an earlier test. Both
        // are dropped first, so that Instance() builds a new manager while this fixture's folders
        // are in place.
        CTextManager::DestroyInstance();
        vyoLog::Destroy();
        m_pText = CTextManager::Instance();
    }
    void TearDown() override
    {
        CTextManager::DestroyInstance();
        vyoLog::Destroy();
    }

    TempFolders m_folders;
    CTextManager* m_pText = nullptr;
};

// One argument of a call, trimmed.
std::string Trim(const std::string& s)
{
    size_t b = s.find_first_not_of(" \t\n");
    size_t e = s.find_last_not_of(" \t\n");
    // A string of blanks alone gives an empty result. Otherwise both positions are valid, and + 1
    // keeps the last character found at e.
    return b == std::string::npos ? std::string() : s.substr(b, e - b + 1);
}

// The arguments of the call whose '(' is at pos.
std::vector<std::string> Arguments(const std::string& code, size_t pos)
{
    // Splits only at commas outside nested parentheses: for "(f(a, b), c)" the result is "f(a, b)"
    // and "c".
    std::vector<std::string> args;
    std::string cur;
    int depth = 0;
    for (size_t i = pos + 1; i < code.size(); ++i) {
        const char c = code[i];
        if (c == '(')
            ++depth;
        // The depth is compared before it is lowered. At depth 0 the ')' closes the call itself
        // and ends the loop; a deeper one only lowers the depth and stays part of the argument.
        if (c == ')' && depth-- == 0)
            break;
        if (c == ',' && depth == 0) {
            args.push_back(Trim(cur));
            cur.clear();
        } else {
            cur += c;
        }
    }
    // No comma follows the last argument, so it is added here. A call without arguments therefore
    // gives one empty string, not an empty list.
    args.push_back(Trim(cur));
    return args;
}

// An argument as written in the source, with the file name kept for the failure message.
struct IdUse {
    std::string where, arg;
};

// The string-id argument of every call of the text manager and the status
// line in the game's sources.
std::vector<IdUse> StringIdArguments()
{
    const struct {
        // The name includes its '(' so that the search finds calls, not mere mentions. The number
        // beside it is the zero-based place of the id: FormatString takes the buffer and its
        // length first, hence 2.
        const char* name;
        size_t at;
    } calls[] = {{"GetString(", 0}, {"FormatString(", 2}, {"ShowString(", 0}, {"ShowWithPrefix(", 0},
                 {"ShowFormatted(", 0}};
    const std::filesystem::path src = std::filesystem::path(KH_SOURCE_DIR) / "src";
    std::vector<IdUse> uses;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(src)) {
        const std::string ext = entry.path().extension().string();
        if (ext != ".cpp" && ext != ".h")
            continue;
        std::ifstream f(entry.path());
        std::stringstream ss;
        ss << f.rdbuf();
        const std::string code = ss.str();
        for (const auto& call : calls) {
            const std::string name = call.name;
            for (size_t pos = code.find(name); pos != std::string::npos; pos = code.find(name, pos + 1)) {
                const char before = pos ? code[pos - 1] : ' ';
                // A letter, digit or underscore before the match means it is the tail of a longer
                // name, as in "MyGetString(", and is skipped. At the start of a file a blank
                // stands in for the missing character. The cast keeps bytes above 127 from
                // reaching isalnum as negative values, which it does not accept.
                if (std::isalnum((unsigned char)before) || before == '_')
                    continue;
                // name.size() - 1 steps from the start of the match to its '(', where Arguments
                // expects to begin.
                const auto args = Arguments(code, pos + name.size() - 1);
                if (call.at < args.size())
                    uses.push_back({entry.path().filename().string(), args[call.at]});
            }
        }
    }
    return uses;
}

} // namespace

TEST_F(StringTableTest, EveryKeyResolvesToItsOwnText)
{
    // An empty or shortened list would let the loop below pass without testing much.
    ASSERT_GT(std::size(kKeys), 1500u);
    for (const KeyRow& row : kKeys) {
        ASSERT_GE(row.id, 1) << row.key;
        ASSERT_LE(row.id, StringTable_c_iMaxId) << row.key;
        EXPECT_STREQ(m_pText->GetString(row.id), row.text) << row.key;
        // Catches a row whose own text is the placeholder, which the comparison above would let
        // through.
        EXPECT_STRNE(m_pText->GetString(row.id), kUnknown) << row.key;
    }
}

TEST_F(StringTableTest, EveryIdTheSourcesPassHasAText)
{
    // Holds the first row of each id only, since KH_STRING_AGAIN expands to nothing in kKeys.
    std::map<std::string, i32> idOfKey;
    for (const KeyRow& row : kKeys)
        idOfKey[row.key] = row.id;
    i32 iChecked = 0;
    for (const IdUse& use : StringIdArguments()) {
        // Two forms can be checked without running the game: a plain number and a key spelled as
        // in the table. The scan also picks up declarations, whose argument reads like "i32 id";
        // they match neither form and are passed over.
        i32 id = -1;
        if (!use.arg.empty() && use.arg.find_first_not_of("0123456789") == std::string::npos)
            id = std::stoi(use.arg);
        else if (idOfKey.count(use.arg))
            id = idOfKey[use.arg];
        else
            continue; // a variable: its value comes from a key or a table
        ++iChecked;
        EXPECT_STRNE(m_pText->GetString(id), kUnknown) << use.where << ": " << use.arg;
    }
    // Without a lower bound, a scan that found no calls would pass unnoticed.
    EXPECT_GE(iChecked, 4) << "the scan found the game's own calls";
}

TEST(StringTable, IdsTheGameNamesHaveRows)
{
    // Both ends belong to the range.
    struct Range {
        i32 first, last;
        const char* what;
    } named[] = {
        {136, 149, "status words"},
        {191, 192, "remarks and doing texts"},
        {431, 562, "profession names"},
        {563, 580, "letter lines"},
        {586, 589, "sock counts"},
        {649, 656, "level names"},
        {662, 853, "goal titles and descriptions"},
        {854, 927, "letter sentences"},
        {930, 939, "item names and descriptions"},
        {1266, 1277, "store results"},
        {1280, 1281, "furniture texts"},
        {1910, 1978, "life events and their quotations"},
        {1994, 2001, "computer texts and wishes"},
        {2288, 2290, "intro lines"},
        {2292, 2294, "intro lines"},
        {2299, 2339, "tutorial tips"},
        {2342, 2343, "store tips"},
        {2345, 2351, "other tips"},
        {2805, 2815, "polls"},
        {2817, 2821, "polls"},
        {2823, 2882, "random hints"},
    };
    // A table built directly, with no override file loaded, so the lookups depend on the built-in
    // rows alone.
    CStringTable table;
    for (const Range& r : named) {
        for (i32 id = r.first; id <= r.last; ++id)
            EXPECT_NE(table.FindRow(id), nullptr) << r.what << " " << id;
    }
    for (i32 id : {194, 251, 259, 633, 1980, 1981, 2113, 2907, 2927, 2933, 2951})
        EXPECT_NE(table.FindRow(id), nullptr) << id;
    // Ids the game leaves without row.
    for (i32 id : {2298, 2340, 2341, 2344, 2352, 2703, 2733, 2816, 2822, 2953, 2957})
        EXPECT_EQ(table.FindRow(id), nullptr) << id;
}
