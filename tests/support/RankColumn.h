#pragma once
// Checks a table's rank column: the ranks given (0 for a row without one)
// must be positive and distinct, or a walk by rank would run two rows in an
// order nobody chose. Gaps are allowed: ranks are sparse so that a new row
// fits between two others.
#include "core/vyoTypes.h"
#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

inline void ExpectDistinctRanks(std::vector<i32> ranks, const char* szColumn)
{
    std::erase(ranks, 0);
    std::sort(ranks.begin(), ranks.end());
    for (size_t i = 0; i < ranks.size(); ++i) {
        EXPECT_GT(ranks[i], 0) << szColumn;
        if (i > 0) {
            EXPECT_NE(ranks[i], ranks[i - 1]) << szColumn << " rank " << ranks[i] << " twice";
        }
    }
}
