// Feeds arbitrary bytes to the waypoint reader ("wpts.dat").
#include "FuzzSupport.h"
#include "House/Waypoints.h"
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t uSize)
{
    FuzzSupport::KeepLogSmall();
    const std::string path = FuzzSupport::WriteInput("wpts.dat", pData, uSize);
    CWaypoints points;
    if (!points.LoadFile(path.c_str()))
        return 0;
    // Looks up every point just read among the loaded ones; the results are dropped, since the
    // lookup only has to survive whatever the reader accepted.
    for (i32 i = 0; i < Waypoints_c_iCount; ++i)
        points.HitTest(points.Get(i));
    return 0;
}
