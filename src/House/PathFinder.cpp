#include "House/PathFinder.h"
#include "House/ContentMap.h"
#include "House/WalkPath.h"
#include "core/vyoAssert.h"

CPathField PathField;

namespace {

// Cells of one colour of the grid's chequerboard: cells that one wave front
// reaches together are never neighbours, so a front never holds more.
constexpr i32 c_iFrontierCapacity = 32768;

// Downhill neighbours as (row, column) offsets, diagonals first.
constexpr i32 c_aDownhillOffsets[8][2] = {
    {-1, -1}, {-1, 1}, {1, 1}, {1, -1}, {1, 0}, {-1, 0}, {0, -1}, {0, 1},
};

i32 ClampToWorld(i32 v) { return v < 0 ? 0 : (v > 2047 ? 2047 : v); }

i32 CellIndexOf(vyoPoint pt) { return (pt.y / 8) * 256 + pt.x / 8; }

} // namespace

bool CPathFinder::IsCellBlocked(i32 iColumn, i32 iRow, bool bAllowWater)
{
    ContentCell cell = ContentMap.GetCellInfo(iRow, iColumn);
    return cell.blocking || (!bAllowWater && cell.terrain == ContentMap_c_iTerrainWater);
}

void CPathFinder::ResetField(bool bAllowWater)
{
    const u32* pCells = ContentMap.GetCells();
    u16* pDist = PathField.aDistance;
    for (i32 i = 0; i < 256 * 256; ++i)
        pDist[i] = CContentMap::WordBlocksWalker(pCells[i], bAllowWater) ? PathField_c_uBlocked : PathField_c_uUntouched;
    for (i32 k = 0; k < 256; ++k) {
        pDist[k] = pDist[255 * 256 + k] = PathField_c_uBlocked;
        pDist[k * 256] = pDist[k * 256 + 255] = PathField_c_uBlocked;
    }
}

// Grows the wave from the destination one orthogonal step per front until
// the start cell is taken or nothing new is reached.
bool CPathFinder::RunWave(i32 iDestIndex, i32 iStartIndex)
{
    i32 aFrontA[c_iFrontierCapacity];
    i32 aFrontB[c_iFrontierCapacity];
    i32* pCurrent = aFrontA;
    i32* pNext = aFrontB;
    i32 iCurrent = 1;
    pCurrent[0] = iDestIndex;
    u16 uValue = 2;
    u16* pDist = PathField.aDistance;
    // A value that reached the marker range would read as blocked.
    while (iCurrent > 0 && uValue < PathField_c_uBlocked) {
        i32 iNext = 0;
        for (i32 i = 0; i < iCurrent; ++i) {
            i32 iCell = pCurrent[i];
            if (iCell == iStartIndex)
                return true;
            const i32 aNeighbours[4] = {iCell - 1, iCell + 1, iCell - 256, iCell + 256};
            for (i32 n : aNeighbours) {
                if (n < 0 || n >= 256 * 256 || pDist[n] != PathField_c_uUntouched)
                    continue;
                VYO_ASSERT(iNext < c_iFrontierCapacity);
                pDist[n] = uValue;
                pNext[iNext++] = n;
            }
        }
        i32* pSwap = pCurrent;
        pCurrent = pNext;
        pNext = pSwap;
        iCurrent = iNext;
        ++uValue;
    }
    return true;
}

bool CPathFinder::BuildDistanceField(vyoPoint ptDest, vyoPoint ptStart, bool bAllowWater)
{
    bool bOnWorld = ptDest.x >= -7 && ptDest.x <= 2047 && ptDest.y >= -7 && ptDest.y <= 2047;
    if (!bOnWorld || IsCellBlocked(ptDest.x / 8, ptDest.y / 8, bAllowWater)) {
        PathField.iDestX = -1;
        return false;
    }
    PathField.iDestX = ptDest.x;
    PathField.iDestY = ptDest.y;
    ResetField(bAllowWater);
    i32 iDest = CellIndexOf(ptDest);
    PathField.aDistance[iDest] = 1;
    // A start off the world walks from the nearest edge cell.
    vyoPoint ptClamped(ClampToWorld(ptStart.x), ClampToWorld(ptStart.y));
    return RunWave(iDest, CellIndexOf(ptClamped));
}

void CPathFinder::FloodFrom(vyoPoint ptStart, bool bAllowWater)
{
    const vyoPoint pt(ClampToWorld(ptStart.x), ClampToWorld(ptStart.y));
    PathField.iDestX = pt.x;
    PathField.iDestY = pt.y;
    ResetField(bAllowWater);
    const i32 iStart = CellIndexOf(pt);
    PathField.aDistance[iStart] = 1;
    // No cell index is negative: the wave runs until nothing new is reached.
    RunWave(iStart, -1);
}

bool CPathFinder::IsReached(vyoPoint pt)
{
    if (pt.x < 0 || pt.x >= 2048 || pt.y < 0 || pt.y >= 2048)
        return false;
    return PathField.aDistance[CellIndexOf(pt)] < PathField_c_uBlocked;
}

vyoPoint CPathFinder::StepDownhill(CWalkPath& path, vyoPoint pt, bool bRetried)
{
    const i32 iRow = pt.y / 8, iColumn = pt.x / 8;
    if (iRow < 0 || iRow > 255 || iColumn < 0 || iColumn > 255)
        return vyoPoint(-1, -1);
    const u16 uValue = PathField.aDistance[iRow * 256 + iColumn];
    i32 iBestRow = -1, iBestColumn = -1;
    for (const auto& offset : c_aDownhillOffsets) {
        i32 r = iRow + offset[0], c = iColumn + offset[1];
        if (r < 0 || r > 255 || c < 0 || c > 255)
            continue;
        if (PathField.aDistance[r * 256 + c] < uValue) {
            iBestRow = r;
            iBestColumn = c;
            break;
        }
    }
    if (iBestRow < 0)
        return vyoPoint(-1, -1);
    if (IsCellBlocked(iBestColumn, iBestRow, path.m_bAllowWater)) {
        if (bRetried)
            return vyoPoint(-1, -1);
        if (!BuildDistanceField(vyoPoint(PathField.iDestX, PathField.iDestY), pt, path.m_bAllowWater))
            return vyoPoint(-1, -1);
        return StepDownhill(path, pt, true);
    }
    return vyoPoint(iBestColumn * 8 + 4, iBestRow * 8 + 4);
}

bool CPathFinder::BuildPath(CWalkPath& path, vyoPoint ptFrom, vyoPoint ptTo, bool bAllowWater)
{
    if (!BuildDistanceField(ptTo, ptFrom, bAllowWater))
        return false;
    path.m_iCount = 0;
    path.m_iReadIndex = 0;
    path.m_bAllowWater = bAllowWater;
    vyoPoint pt(ClampToWorld(ptFrom.x), ClampToWorld(ptFrom.y));
    // The wave never reached the start: there is no way, and walking
    // downhill would only send the search into a wall and a second flood.
    if (PathField.aDistance[CellIndexOf(pt)] == PathField_c_uUntouched)
        return false;
    while (path.m_iCount < WalkPath_c_iMaxPoints) {
        pt = StepDownhill(path, pt, false);
        if (pt == vyoPoint(-1, -1))
            break;
        path.m_aPoints[path.m_iCount++] = pt;
        if (PathField.aDistance[CellIndexOf(pt)] == 1)
            break;
    }
    return path.m_iCount > 0;
}
