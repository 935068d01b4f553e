// The checks of blocks kept as bytes look only at what their owners will
// read: the family news.
#include "Game/KeptBlockChecks.h"
#include <cstring>
#include <gtest/gtest.h>
#include <vector>

TEST(KeptBlockChecks, ANewGameOfEveryKeptBlockPasses)
{
    for (i32 i = 0; i < eBlock_NumberOf; ++i) {
        const RecordBlock& b = GetRecordBlock((eRecordBlock)i);
        SCOPED_TRACE(b.szName);
        std::vector<u8> zero(b.uSize, 0);
        EXPECT_TRUE(CheckKeptBlock((eRecordBlock)i, zero.data()));
    }
}
