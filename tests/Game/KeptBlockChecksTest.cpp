// The checks of blocks kept as bytes look only at what their owners will
// read: the active pets, the family news.
#include "Game/KeptBlockChecks.h"
#include <cstring>
#include <gtest/gtest.h>
#include <vector>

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
