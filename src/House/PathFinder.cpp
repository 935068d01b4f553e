#include "House/PathFinder.h"
#include "House/ContentMap.h"
#include "House/WalkPath.h"
#include <cstring>

CPathField PathField;

namespace {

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

namespace {

// The field as every build starts it, for dry and for wet paths: blocked
// and border cells marked, the rest untouched. Deriving it means a sweep
// over the whole content map, which costs more than many a search; it is
// derived again only after the map has changed, and a build starts with a
// copy.
struct FieldStart {
    bool bValid = false;
    u32 uRevision = 0;
    u16 aDistance[ContentMap_c_iCells];
};
FieldStart g_aFieldStarts[2];

void DeriveFieldStart(FieldStart& start, bool bAllowWater)
{
    const u32* pCells = ContentMap.GetCells();
    u16* pDist = start.aDistance;
    for (i32 i = 0; i < ContentMap_c_iCells; ++i)
        pDist[i] = CContentMap::WordBlocksWalker(pCells[i], bAllowWater) ? PathField_c_uBlocked : PathField_c_uUntouched;
    for (i32 k = 0; k < 256; ++k) {
        pDist[k] = pDist[255 * 256 + k] = PathField_c_uBlocked;
        pDist[k * 256] = pDist[k * 256 + 255] = PathField_c_uBlocked;
    }
    start.bValid = true;
    start.uRevision = ContentMap.GetRevision();
}

// The wave's queues, one for each way a cell was reached: left, right, up,
// down. A cell joins one of them at most once, so none ever fills. The
// fronts follow one another in each, and each front is taken queue by
// queue; which cells a front holds, and so every distance, is the same in
// any order. A cell never looks back at the neighbour it was reached from,
// which is a quarter of the looks saved.
enum eWay { eWay_Left, eWay_Right, eWay_Up, eWay_Down, eWay_NumberOf };
u16 g_aWaveQueues[eWay_NumberOf][ContentMap_c_iCells];

struct WaveQueues {
    u16* apTail[eWay_NumberOf];
};

// Offers the untouched neighbours of iCell the value uValue, each into the
// queue of the way it is reached; the cell must be off the grid's border,
// so that all its neighbours are on the grid.
template <i32 Way>
inline void OfferNeighbours(u16* pDist, i32 iCell, u16 uValue, WaveQueues& q)
{
    u16* p = pDist + iCell;
    if (Way != eWay_Right && p[-1] == PathField_c_uUntouched) {
        p[-1] = uValue;
        *q.apTail[eWay_Left]++ = (u16)(iCell - 1);
    }
    if (Way != eWay_Left && p[1] == PathField_c_uUntouched) {
        p[1] = uValue;
        *q.apTail[eWay_Right]++ = (u16)(iCell + 1);
    }
    if (Way != eWay_Down && p[-256] == PathField_c_uUntouched) {
        p[-256] = uValue;
        *q.apTail[eWay_Up]++ = (u16)(iCell - 256);
    }
    if (Way != eWay_Up && p[256] == PathField_c_uUntouched) {
        p[256] = uValue;
        *q.apTail[eWay_Down]++ = (u16)(iCell + 256);
    }
}

// Takes the cells of one front that were reached the way Way; false when
// the start cell was among them.
template <i32 Way>
inline bool TakeFront(u16* pDist, u16*& rpHead, const u16* pEnd, i32 iStartIndex, u16 uValue, WaveQueues& q)
{
    for (; rpHead < pEnd; ++rpHead) {
        const i32 iCell = *rpHead;
        if (__builtin_expect(iCell == iStartIndex, 0))
            return false;
        OfferNeighbours<Way>(pDist, iCell, uValue, q);
    }
    return true;
}

} // namespace

void CPathFinder::ResetField(bool bAllowWater)
{
    FieldStart& start = g_aFieldStarts[bAllowWater ? 1 : 0];
    if (!start.bValid || start.uRevision != ContentMap.GetRevision())
        DeriveFieldStart(start, bAllowWater);
    std::memcpy(PathField.aDistance, start.aDistance, sizeof PathField.aDistance);
}

// Grows the wave from the destination one orthogonal step per front until
// the start cell is taken or nothing new is reached.
bool CPathFinder::RunWave(i32 iDestIndex, i32 iStartIndex)
{
    u16* pDist = PathField.aDistance;
    if (iDestIndex == iStartIndex)
        return true;
    WaveQueues q;
    u16* apHead[eWay_NumberOf];
    for (i32 w = 0; w < eWay_NumberOf; ++w)
        q.apTail[w] = apHead[w] = g_aWaveQueues[w];
    // Only the destination may lie on the border (marked 1 over the
    // border's mark), so only its neighbours may lie off the grid: every
    // other cell of the wave is off the border, which reads as blocked.
    const i32 aSeedNeighbours[eWay_NumberOf] = {iDestIndex - 1, iDestIndex + 1, iDestIndex - 256, iDestIndex + 256};
    for (i32 w = 0; w < eWay_NumberOf; ++w) {
        const i32 n = aSeedNeighbours[w];
        if (n >= 0 && n < ContentMap_c_iCells && pDist[n] == PathField_c_uUntouched) {
            pDist[n] = 2;
            *q.apTail[w]++ = (u16)n;
        }
    }
    // A value that reached the marker range would read as blocked.
    for (u16 uValue = 3; uValue < PathField_c_uBlocked; ++uValue) {
        const u16* apEnd[eWay_NumberOf] = {q.apTail[0], q.apTail[1], q.apTail[2], q.apTail[3]};
        bool bAny = false;
        for (i32 w = 0; w < eWay_NumberOf; ++w)
            bAny = bAny || apHead[w] < apEnd[w];
        if (!bAny)
            break;
        if (!TakeFront<eWay_Left>(pDist, apHead[0], apEnd[0], iStartIndex, uValue, q) ||
            !TakeFront<eWay_Right>(pDist, apHead[1], apEnd[1], iStartIndex, uValue, q) ||
            !TakeFront<eWay_Up>(pDist, apHead[2], apEnd[2], iStartIndex, uValue, q) ||
            !TakeFront<eWay_Down>(pDist, apHead[3], apEnd[3], iStartIndex, uValue, q))
            return true;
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
