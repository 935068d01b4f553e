#include "BehaviorRows.h"
#include "Utils/StringTable.h"
#include <gtest/gtest.h>
#include <cctype>
#include <cstring>
#include <set>
#include <string>

namespace {

bool IsFileName(const char* sz)
{
    if (!std::isupper((unsigned char)sz[0]))
        return false;
    for (const char* p = sz; *p; ++p) {
        if (!std::isalnum((unsigned char)*p))
            return false;
    }
    return true;
}

} // namespace

TEST(BehaviorTable, EveryIdHasOneRowInIdOrder)
{
    ASSERT_EQ((i32)vyoCountOf(c_behaviorRows), eBehavior_NumberOf);
    for (i32 i = 0; i < (i32)vyoCountOf(c_behaviorRows); ++i)
        EXPECT_EQ(c_behaviorRows[i].id, i) << "row " << i;
}

TEST(BehaviorTable, KeysAreUniqueBehaviourNames)
{
    std::set<std::string> keys;
    for (const BehaviorRow& row : c_behaviorRows) {
        EXPECT_EQ(std::strncmp(row.szKey, "eBehavior_", 10), 0) << row.szKey;
        EXPECT_TRUE(keys.insert(row.szKey).second) << row.szKey << " twice";
    }
}

// The empty slots are the rows marked NoScript, and only they; every other
// row names its own function, after its key, and the group file that
// defines it.
TEST(BehaviorTable, ExactlyTheUnusedIdsHaveNoScript)
{
    i32 iEmpty = 0;
    for (const BehaviorRow& row : c_behaviorRows) {
        const bool bExpectEmpty = ContainsId(c_emptyBehaviorIds, row.id);
        iEmpty += CBehaviors::GetSlot(row.id).IsEmpty();
        EXPECT_EQ(CBehaviors::GetSlot(row.id).IsEmpty(), bExpectEmpty) << "id " << row.id;
        EXPECT_EQ(std::strcmp(row.szScript, "NoScript") == 0, bExpectEmpty) << "id " << row.id;
        if (bExpectEmpty) {
            EXPECT_STREQ(row.szGroup, "None") << "id " << row.id;
            EXPECT_EQ(row.iText, eString_None) << "id " << row.id;
        } else {
            EXPECT_STREQ(row.szScript, row.szKey + std::strlen("eBehavior_")) << "id " << row.id;
            EXPECT_TRUE(IsFileName(row.szGroup) && std::strcmp(row.szGroup, "None") != 0)
                << "id " << row.id << " group " << row.szGroup;
        }
    }
    EXPECT_EQ(iEmpty, 23);
}

TEST(BehaviorTable, ExactlyTheThirteenFlaggedIdsTakeTheBlock)
{
    i32 iFlagged = 0;
    for (const BehaviorRow& row : c_behaviorRows) {
        const bool bExpectBlock = ContainsId(c_blockBehaviorIds, row.id);
        iFlagged += CBehaviors::GetSlot(row.id).bTakesArgument;
        EXPECT_EQ(CBehaviors::GetSlot(row.id).bTakesArgument, bExpectBlock) << "id " << row.id;
        EXPECT_EQ(row.flags == BehaviorFlag_TakesArgument, bExpectBlock) << "id " << row.id;
    }
    EXPECT_EQ(iFlagged, 13);
}

namespace {

// Every row with a text names a string of the table; the texts fit the
// villager's 39 bytes, and a script that sets one shows it as it stands.
TEST(BehaviorTable, EveryDoingTextIsAStringThatFitsTheVillager)
{
    const CStringTable table;
    i32 iTexts = 0;
    for (const BehaviorRow& row : c_behaviorRows) {
        if (row.iText == eString_None)
            continue;
        ++iTexts;
        const char* szText = table.Find(row.iText);
        ASSERT_NE(szText, nullptr) << "id " << row.id;
        EXPECT_LE(std::strlen(szText), 39u) << "id " << row.id << ": " << szText;
    }
    EXPECT_EQ(iTexts, 442 - 23 - 9) << "every script but the nine that set no text of their own";
    // The generated rows follow the game's ids.
    EXPECT_STREQ(table.Find(StringTable_c_iFirstDoingText), "Unsure what to do");
    EXPECT_EQ(c_behaviorRows[0].iText, StringTable_c_iFirstDoingText);
}

} // namespace
