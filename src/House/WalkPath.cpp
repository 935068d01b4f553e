/*
 * Hands a walker the points that CPathFinder writes into the path, checking each against the
 * content map as it is now.
 */
#include "House/WalkPath.h"
#include "House/ContentMap.h"
#include "House/PathFinder.h"

void CWalkPath::Clear()
{
    for (vyoPoint& pt : m_aPoints)
        pt = vyoPoint(0, 0);
    m_iCount = 0;
    m_iReadIndex = 1;
    m_bAllowWater = false;
}

bool CWalkPath::FindPath(vyoPoint ptFrom, vyoPoint ptTo, bool bAllowWater)
{
    return CPathFinder::BuildPath(*this, ptFrom, ptTo, bAllowWater);
}

vyoPoint CWalkPath::NextPoint()
{
    if (m_iReadIndex >= m_iCount)
        return vyoPoint(-1, -1);
    // The index moves on even when the point is then refused, so a repeated call tries the
    // following point.
    vyoPoint pt = m_aPoints[m_iReadIndex++];
    ContentCell cell = ContentMap.GetInfoAt(pt);
    if (cell.blocking || (!m_bAllowWater && cell.terrain == ContentMap_c_iTerrainWater))
        return vyoPoint(-1, -1);
    return pt;
}

void CWalkPath::Truncate(i32 n)
{
    if (n < m_iCount)
        m_iCount = n < 0 ? 0 : n;
}
