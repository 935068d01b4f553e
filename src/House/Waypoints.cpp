#include "House/Waypoints.h"
#include "House/HouseGameState.h"
#include "core/vyoLog.h"
#include <cstdio>
#include <cstdlib>

CWaypoints Waypoints;

namespace {

i32 GetI32(const u8* p) { return (i32)((u32)p[0] | ((u32)p[1] << 8) | ((u32)p[2] << 16) | ((u32)p[3] << 24)); }

void PutI32(u8* p, i32 v)
{
    u32 u = (u32)v;
    p[0] = (u8)u;
    p[1] = (u8)(u >> 8);
    p[2] = (u8)(u >> 16);
    p[3] = (u8)(u >> 24);
}

} // namespace

CWaypoints::CWaypoints()
{
    for (vyoPoint& pt : m_aPoints)
        pt = vyoPoint(1024, 1024);
}

void CWaypoints::Set(i32 i, vyoPoint pt)
{
    if (i >= 0 && i < Waypoints_c_iCount)
        m_aPoints[i] = pt;
}

bool CWaypoints::Load()
{
    return LoadFile(HouseGameState()->GetDataPath("wpts.dat"));
}

// Takes the table only from a file that holds all of it; a short file
// leaves every point as it was.
bool CWaypoints::LoadFile(const char* szPath)
{
    FILE* pFile = std::fopen(szPath, "rb");
    if (!pFile)
        return false;
    u8 aBytes[Waypoints_c_uFileBytes];
    size_t uRead = std::fread(aBytes, 1, sizeof(aBytes), pFile);
    std::fclose(pFile);
    if (uRead != sizeof(aBytes)) {
        vyoLog::Instance()->Write("wpts.dat holds %zu bytes, expected %u", uRead, Waypoints_c_uFileBytes);
        return false;
    }
    for (i32 i = 0; i < Waypoints_c_iCount; ++i)
        m_aPoints[i] = vyoPoint(GetI32(aBytes + 8 * i), GetI32(aBytes + 8 * i + 4));
    return true;
}

bool CWaypoints::Save()
{
    return SaveFile(HouseGameState()->GetDataPath("wpts.dat"));
}

bool CWaypoints::SaveFile(const char* szPath)
{
    u8 aBytes[Waypoints_c_uFileBytes];
    for (i32 i = 0; i < Waypoints_c_iCount; ++i) {
        PutI32(aBytes + 8 * i, m_aPoints[i].x);
        PutI32(aBytes + 8 * i + 4, m_aPoints[i].y);
    }
    FILE* pFile = std::fopen(szPath, "wb");
    if (!pFile)
        return false;
    bool bOk = std::fwrite(aBytes, 1, sizeof(aBytes), pFile) == sizeof(aBytes);
    return std::fclose(pFile) == 0 && bOk;
}

i32 CWaypoints::HitTest(vyoPoint pt) const
{
    for (i32 i = 0; i < Waypoints_c_iCount; ++i) {
        // Wide arithmetic: a point read from the file may lie anywhere.
        i64 dx = std::llabs((i64)pt.x - m_aPoints[i].x);
        i64 dy = std::llabs((i64)pt.y - m_aPoints[i].y);
        if (dx < 40 && dy < 20)
            return i;
    }
    return -1;
}
