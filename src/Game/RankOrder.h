#pragma once
// Walks a table's rows in the order of one of its rank columns instead of
// row order: lowest rank first; rows ranked 0 take no part. Ranks are
// sparse (10, 20, 30 ...), so a new row takes a free number between the two
// rows it runs between and no neighbour is renumbered. Two rows must not
// share a rank (RanksAreDistinct, checked where each table is defined);
// if they did, both would run, in row order.
#include "core/vyoTypes.h"

template <class Row, class Fn>
void ForEachByRank(const Row* pRows, i32 iCount, i32 Row::*pRank, Fn fn)
{
    i32 iDone = 0; // the highest rank walked so far
    for (;;) {
        i32 iNext = 0;
        for (i32 i = 0; i < iCount; ++i) {
            const i32 iRank = pRows[i].*pRank;
            if (iRank > iDone && (iNext == 0 || iRank < iNext))
                iNext = iRank;
        }
        if (iNext == 0)
            return;
        for (i32 i = 0; i < iCount; ++i)
            if (pRows[i].*pRank == iNext)
                fn(pRows[i]);
        iDone = iNext;
    }
}

// True when no rank of the column is negative and no two rows share one
// (0, no rank, may repeat): a table states static_assert on it.
template <class Row, size_t N>
constexpr bool RanksAreDistinct(const Row (&rows)[N], i32 Row::*pRank)
{
    for (size_t i = 0; i < N; ++i) {
        if (rows[i].*pRank < 0)
            return false;
        for (size_t j = i + 1; j < N; ++j)
            if (rows[i].*pRank != 0 && rows[i].*pRank == rows[j].*pRank)
                return false;
    }
    return true;
}
