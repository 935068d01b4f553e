// Feeds arbitrary bytes to the content map reader ("cmap.dat"), then reads
// cells and searches the map as the house does.
#include "FuzzSupport.h"
#include "House/ContentMap.h"
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t uSize)
{
    FuzzSupport::KeepLogSmall();
    static CContentMap s_map;
    const std::string path = FuzzSupport::WriteInput("cmap.dat", pData, uSize);
    if (!s_map.ReadCmapFile(path.c_str()))
        return 0;
    for (i32 i = 0; i < ContentMap_c_iSize; i += 17)
        s_map.GetCellInfo(i, ContentMap_c_iSize - 1 - i);
    s_map.GetInfoAt(ContentMap_c_ptHouseCentre);
    s_map.IsOpenGround(vyoPoint(8 * 200, 8 * 40));
    s_map.ContainsObject(52);
    return 0;
}
