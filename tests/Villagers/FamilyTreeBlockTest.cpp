// The family tree's saved block as the game record meets it: what cannot be
// a tree is refused (the record then falls back to its backup); a field out
// of range in a block that can be one is repaired on load.
#include "Game/RecordBlocks.h"
#include "Villagers/FamilyTree.h"
#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace {

// Writes a number into the block with its lowest byte first, whatever the machine's own order: 132
// becomes 84 00 00 00 in hex and -1 becomes four bytes of FF.
void PutI32(std::vector<u8>& block, u32 uAt, i32 iValue)
{
    for (u32 i = 0; i < 4; ++i)
        block[uAt + i] = (u8)((u32)iValue >> (8 * i));
}

// Generation 0 of a tree: used, its first parent present.
constexpr u32 c_uGeneration0 = 4;
// The four bytes before the first parent hold the generation's flags: used at 0, ended at 1, the
// new mark at 2.
constexpr u32 c_uParent = c_uGeneration0 + 4;

std::vector<u8> TreeWithOneParent()
{
    // Zeros leave the evict mark at 0 and every later generation unused, so the tree ends after
    // the first.
    std::vector<u8> block(CFamilyTree::c_uBlockSize, 0);
    block[c_uGeneration0] = 1;
    block[c_uParent + 26] = 1;
    // Four bytes, so the terminator is copied along with the name.
    std::memcpy(&block[c_uParent], "Ada", 4);
    PutI32(block, c_uParent + 28, 1);  // female
    PutI32(block, c_uParent + 48, -1); // no profession
    PutI32(block, c_uParent + 40, 3);  // villager slot
    return block;
}

} // namespace

TEST(FamilyTreeBlock, TheRecordChecksTheTreeThroughItsOwner)
{
    // Compares the function itself, so a check that merely gives the same answers would not pass.
    EXPECT_EQ(GetRecordBlock(eBlock_FamilyTree).Check, &CFamilyTree::Check);
    EXPECT_EQ(GetRecordBlock(eBlock_FamilyTree).uSize, CFamilyTree::c_uBlockSize);
}

TEST(FamilyTreeBlock, WhatCannotBeATreeIsRefusedAndAFieldOutOfRangeIsRepaired)
{
    // Each case changes one thing in a valid block. A person takes 216 bytes, so the second parent
    // begins at c_uParent + 216, the child count lies at 4 + 2 * 216 = 436 and the first child at
    // 440. Six children make a generation of 440 + 6 * 216 = 1736 bytes.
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
        // Repaired on load:
        {"seven children", [](std::vector<u8>& b) { PutI32(b, c_uGeneration0 + 436, 7); }, true},
        {"a name without its end", [](std::vector<u8>& b) { std::memset(&b[c_uParent], 'A', 25); }, true},
        {"a sex of 2", [](std::vector<u8>& b) { PutI32(b, c_uParent + 28, 2); }, true},
        {"a profession of 132", [](std::vector<u8>& b) { PutI32(b, c_uParent + 48, 132); }, true},
        {"a likes text of 41", [](std::vector<u8>& b) { std::memset(&b[c_uParent + 52], 'x', 41); }, true},
        {"a dislikes text of 41", [](std::vector<u8>& b) { std::memset(&b[c_uParent + 93], 'x', 41); }, true},
        // Refused:
        {"an evict mark of 2", [](std::vector<u8>& b) { PutI32(b, 0, 2); }, false},
        {"an ended flag of 2", [](std::vector<u8>& b) { b[c_uGeneration0 + 1] = 2; }, false},
        {"a new mark of 3", [](std::vector<u8>& b) { b[c_uGeneration0 + 2] = 3; }, false},
        {"a parent's present flag of 9", [](std::vector<u8>& b) { b[c_uParent + 26] = 9; }, false},
        {"a child's present flag of 2", [](std::vector<u8>& b) { b[c_uGeneration0 + 440 + 26] = 2; }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Built anew each time, so that no case inherits the damage of the one before.
        std::vector<u8> block = TreeWithOneParent();
        c.change(block);
        ASSERT_EQ(CFamilyTree::Check(block.data()), c.bAccepted);
        // A refused block is never loaded, as the record would not load it either.
        if (!c.bAccepted)
            continue;
        ASSERT_TRUE(CFamilyTree::Load(block.data()));
        ASSERT_EQ(CFamilyTree::GenerationCount(), 1);
        const CFamilyGeneration* g = CFamilyTree::Generation(0);
        ASSERT_NE(g, nullptr);
        // These are ranges and not exact values, because the same checks serve blocks that were
        // valid and blocks that had to be repaired.
        EXPECT_LE(g->childCount, 6);
        const CFamilyPerson& p = g->firstParent;
        EXPECT_TRUE(p.sex == 0 || p.sex == 1) << p.sex;
        EXPECT_GE(p.profession, -1);
        EXPECT_LE(p.profession, 131);
        EXPECT_LT(std::strlen(p.name), sizeof p.name);
        EXPECT_LT(std::strlen(p.likes), sizeof p.likes);
        EXPECT_LT(std::strlen(p.dislikes), sizeof p.dislikes);
    }
    // The tree is static and would otherwise still hold the last loaded block in the next test.
    CFamilyTree::Clear();
}
