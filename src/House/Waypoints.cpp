#include "House/Waypoints.h"
#include "Utils/BundleNotes.h"
#include "core/vyoString.h"
#include "House/HouseFile.h"
#include "House/HouseGameState.h"
#include "core/vyoRecord.h"
#include "core/vyoLog.h"
#include "core/vyoPaths.h"
#include <cstdlib>

CWaypoints Waypoints;

namespace {
constexpr const char* c_szFile = "wpts.dat";
}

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

// The bundle is the game's read-only data: the editor's saved table lives
// in the documents folder and wins over the bundle's when it is there.
bool CWaypoints::Load()
{
    const char* szEdited = MakeUserPath(c_szFile, false);
    if (szEdited[0] && LoadFile(szEdited))
        return true;
    const char* szBundled = HouseGameState()->GetDataPath(c_szFile);
    if (LoadFile(szBundled))
        return true;
    if (!ReadHouseFile(szBundled, nullptr, 0).bOpened)
        NoteBundleFile(c_szFile, "is missing", "the waypoints keep their built-in places");
    return false;
}

// Takes the table only from a file that holds all of it; a short file
// leaves every point as it was.
bool CWaypoints::LoadFile(const char* szPath)
{
    u8 aBytes[Waypoints_c_uFileBytes];
    HouseFileRead read = ReadHouseFile(szPath, aBytes, sizeof(aBytes));
    if (!read.bOpened)
        return false;
    if (read.uBytes != sizeof(aBytes)) {
        char szProblem[64];
        StrFormat(szProblem, sizeof szProblem, "holds %zu bytes, expected %u", read.uBytes, Waypoints_c_uFileBytes);
        NoteBundleFile(c_szFile, szProblem, "the waypoints keep their places");
        return false;
    }
    if (read.bLonger)
        NoteBundleFile(c_szFile, "holds more bytes than its table", "the bytes after it are ignored");
    vyoByteReader reader(aBytes, sizeof(aBytes));
    for (vyoPoint& pt : m_aPoints) {
        reader.ReadI32(pt.x);
        reader.ReadI32(pt.y);
    }
    return !reader.Failed();
}

bool CWaypoints::Save()
{
    const char* szEdited = MakeUserPath(c_szFile, false);
    return szEdited[0] && SaveFile(szEdited);
}

bool CWaypoints::SaveFile(const char* szPath)
{
    u8 aBytes[Waypoints_c_uFileBytes];
    vyoByteWriter writer(aBytes, sizeof(aBytes));
    for (const vyoPoint& pt : m_aPoints) {
        writer.WriteI32(pt.x);
        writer.WriteI32(pt.y);
    }
    return !writer.Failed() && WriteHouseFile(szPath, aBytes, sizeof(aBytes));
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
