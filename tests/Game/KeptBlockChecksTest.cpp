// The checks of blocks kept as bytes look only at what their owners will
// read: the family tree's used generations and the people they hold, the
// active pets.
#include "Game/KeptBlockChecks.h"
#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace {

void PutI32(std::vector<u8>& block, u32 uAt, i32 iValue)
{
    for (u32 i = 0; i < 4; ++i)
        block[uAt + i] = (u8)((u32)iValue >> (8 * i));
}

// Generation 0 of a tree: used, its first parent present.
constexpr u32 c_uGeneration0 = 4;
constexpr u32 c_uParent = c_uGeneration0 + 4;

std::vector<u8> TreeWithOneParent()
{
    std::vector<u8> block(GetRecordBlock(eBlock_FamilyTree).uSize, 0);
    block[c_uGeneration0] = 1;
    block[c_uParent + 26] = 1;
    std::memcpy(&block[c_uParent], "Ada", 4);
    PutI32(block, c_uParent + 28, 1);  // female
    PutI32(block, c_uParent + 48, -1); // no profession
    PutI32(block, c_uParent + 40, 3);  // villager slot
    return block;
}

} // namespace

TEST(KeptBlockChecks, FamilyTreeIsCheckedWhereItIsRead)
{
    const struct {
        const char* what;
        std::function<void(std::vector<u8>&)> change;
        bool bAccepted;
    } cases[] = {
        {"as saved", [](std::vector<u8>&) {}, true},
        {"a profession of 131", [](std::vector<u8>& b) { PutI32(b, c_uParent + 48, 131); }, true},
        {"a 40-character likes text", [](std::vector<u8>& b) { std::memset(&b[c_uParent + 52], 'x', 40); }, true},
        {"junk after the first unused generation",
         [](std::vector<u8>& b) { std::memset(&b[c_uGeneration0 + 2 * 1736], 0xAB, 1736); }, true},
        {"junk in a person who is not there",
         [](std::vector<u8>& b) { std::memset(&b[c_uParent + 216], 0xAB, 26); }, true},
        {"seven children", [](std::vector<u8>& b) { PutI32(b, c_uGeneration0 + 436, 7); }, false},
        {"an ended flag of 2", [](std::vector<u8>& b) { b[c_uGeneration0 + 1] = 2; }, false},
        {"a name without its end", [](std::vector<u8>& b) { std::memset(&b[c_uParent], 'A', 25); }, false},
        {"a sex of 2", [](std::vector<u8>& b) { PutI32(b, c_uParent + 28, 2); }, false},
        {"a profession of 132", [](std::vector<u8>& b) { PutI32(b, c_uParent + 48, 132); }, false},
        {"a likes text of 41", [](std::vector<u8>& b) { std::memset(&b[c_uParent + 52], 'x', 41); }, false},
        {"a dislikes text of 41", [](std::vector<u8>& b) { std::memset(&b[c_uParent + 93], 'x', 41); }, false},
        {"a child beyond the couple with a bad sex",
         [](std::vector<u8>& b) {
             PutI32(b, c_uGeneration0 + 436, 1);
             b[c_uGeneration0 + 440 + 26] = 1;
             PutI32(b, c_uGeneration0 + 440 + 28, 9);
         },
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<u8> block = TreeWithOneParent();
        c.change(block);
        EXPECT_EQ(CheckKeptBlock(eBlock_FamilyTree, block.data()), c.bAccepted);
    }
}

TEST(KeptBlockChecks, AnActivePetIsOneOfTheKindsWithItsType)
{
    const struct {
        u8 uActive;
        u16 uType, uKind;
        bool bAccepted;
    } cases[] = {
        {1, 0, 572, true}, {1, 1, 578, true}, {1, 5, 584, true}, {1, 4, 585, true},
        {1, 0, 578, false}, // a beagle that is a cat
        {1, 0, 571, false}, {1, 4, 586, false},
        {0, 77, 9999, true}, // an empty slot is not read
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.uKind << " of type " << c.uType);
        std::vector<u8> block(GetRecordBlock(eBlock_Pets).uSize, 0);
        u8* p = &block[24 * 17];
        p[0] = c.uActive;
        p[2] = (u8)c.uType;
        p[3] = (u8)(c.uType >> 8);
        p[4] = (u8)c.uKind;
        p[5] = (u8)(c.uKind >> 8);
        EXPECT_EQ(CheckKeptBlock(eBlock_Pets, block.data()), c.bAccepted);
    }
}

TEST(KeptBlockChecks, ANewGameOfEveryKeptBlockPasses)
{
    for (i32 i = 0; i < eBlock_NumberOf; ++i) {
        const RecordBlock& b = GetRecordBlock((eRecordBlock)i);
        SCOPED_TRACE(b.szName);
        std::vector<u8> zero(b.uSize, 0);
        EXPECT_TRUE(CheckKeptBlock((eRecordBlock)i, zero.data()));
    }
}
