#pragma once
// Five points of the house kept in "wpts.dat" for the developer waypoint
// editor; each starts at the world centre.
#include "core/vyoTypes.h"

constexpr i32 Waypoints_c_iCount = 5;
constexpr u32 Waypoints_c_uFileBytes = 8 * Waypoints_c_iCount;

class CWaypoints {
public:
    CWaypoints();
    bool Load();
    bool LoadFile(const char* szPath);
    bool Save();
    bool SaveFile(const char* szPath);
    // The first waypoint within 40 pixels across and 20 down, or -1.
    i32 HitTest(vyoPoint pt) const;

    vyoPoint Get(i32 i) const { return (i >= 0 && i < Waypoints_c_iCount) ? m_aPoints[i] : vyoPoint(-1, -1); }
    void Set(i32 i, vyoPoint pt);

private:
    vyoPoint m_aPoints[Waypoints_c_iCount];
};

extern CWaypoints Waypoints;
