#pragma once
// Breadth-first distance field over the content map, grown from the
// destination until it reaches the start, and the downhill walk that turns
// it into a path (diagonal steps first). One field serves every walker, so a
// path is built completely before the next request. Nothing is allocated.
#include "core/vyoTypes.h"

class CWalkPath;

constexpr u16 PathField_c_uUntouched = 0x7FFF;
constexpr u16 PathField_c_uBlocked = 0x7FFE;

struct CPathField {
    i32 iDestX = -1;   // -1 after a refused build
    i32 iDestY = 0;
    u16 aDistance[256 * 256];
};

extern CPathField PathField;

class CPathFinder {
public:
    static bool BuildPath(CWalkPath& path, vyoPoint ptFrom, vyoPoint ptTo, bool bAllowWater);
    static bool BuildDistanceField(vyoPoint ptDest, vyoPoint ptStart, bool bAllowWater);
    static vyoPoint StepDownhill(CWalkPath& path, vyoPoint pt, bool bRetried);
    static bool IsCellBlocked(i32 iColumn, i32 iRow, bool bAllowWater);
    // Floods the field from ptStart's cell (taken even when it is blocked,
    // as a walk from it may still step off it) over every cell reachable
    // from there; IsReached then tells the cells reached. The field's
    // destination becomes ptStart.
    static void FloodFrom(vyoPoint ptStart, bool bAllowWater);
    static bool IsReached(vyoPoint pt);

private:
    static void ResetField(bool bAllowWater);
    static bool RunWave(i32 iDestIndex, i32 iStartIndex);
};
