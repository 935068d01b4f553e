#pragma once
// Checks a table's rank column: the ranks given (0 for a row without one)
// must run 1, 2, 3 ... without gaps or doubles, or a walk by rank would skip
// a row or run it twice.
#include "core/vyoTypes.h"
#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

inline void ExpectRanksFromOne(std::vector<i32> ranks, const char* szColumn)
{
    std::erase(ranks, 0);
    std::sort(ranks.begin(), ranks.end());
    for (size_t i = 0; i < ranks.size(); ++i)
        EXPECT_EQ(ranks[i], (i32)i + 1) << szColumn << " rank " << i + 1;
}
