// Feeds arbitrary bytes to the text-override reader ("sm.xml"), then looks
// up texts by id as the text manager does.
#include "FuzzSupport.h"
#include "Utils/StringTable.h"
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t uSize)
{
    FuzzSupport::KeepLogSmall();
    const std::string path = FuzzSupport::WriteInput("sm.xml", pData, uSize);
    CStringTable table;
    if (!table.LoadOverrides(path.c_str()))
        return 0;
    for (i32 iId = -1; iId < 3000; iId += 7) {
        table.Find(iId);
        table.GetOverride(iId);
    }
    return 0;
}
