#pragma once
// Walks a table's rows in the order of one of its rank columns (1, 2, 3 ...)
// instead of row order; rows ranked 0 take no part. The tables' tests check
// that their ranks run from 1 without gaps or doubles.
#include "core/vyoTypes.h"

template <class Row, class Fn>
void ForEachByRank(const Row* pRows, i32 iCount, i32 Row::*pRank, Fn fn)
{
    for (i32 iRank = 1; iRank <= iCount; ++iRank)
        for (i32 i = 0; i < iCount; ++i)
            if (pRows[i].*pRank == iRank)
                fn(pRows[i]);
}
