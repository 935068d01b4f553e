#pragma once
// A walker's path: up to 500 cell centres in walking order, handed out one
// at a time. Every villager record and every pet holds one.
#include "core/vyoTypes.h"

constexpr i32 WalkPath_c_iMaxPoints = 500;

class CWalkPath {
public:
    void Clear();
    bool FindPath(vyoPoint ptFrom, vyoPoint ptTo, bool bAllowWater);
    // The next point, or (-1, -1) at the end and for a point that has become
    // blocked (or water for a dry path) since the path was built.
    vyoPoint NextPoint();
    bool IsAtEnd() const { return m_iReadIndex == m_iCount; }
    void Truncate(i32 n);

    i32 GetCount() const { return m_iCount; }
    i32 GetReadIndex() const { return m_iReadIndex; }
    bool AllowsWater() const { return m_bAllowWater; }
    vyoPoint GetPoint(i32 i) const { return (i >= 0 && i < m_iCount) ? m_aPoints[i] : vyoPoint(-1, -1); }

private:
    friend class CPathFinder;

    vyoPoint m_aPoints[WalkPath_c_iMaxPoints];
    i32 m_iCount = 0;
    i32 m_iReadIndex = 1;
    bool m_bAllowWater = false;
};
