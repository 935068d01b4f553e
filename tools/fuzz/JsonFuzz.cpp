// Feeds arbitrary bytes to the JSON reader, then writes back whatever tree
// it accepted and reads that again.
#include "net/Json.h"
#include <cstdint>
#include <cstring>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t uSize)
{
    std::string text((const char*)pData, uSize);
    JsonNode* pTree = JsonParse(text.c_str());
    if (!pTree)
        return 0;
    JsonGetString(pTree, "id");
    JsonGetNumber(pTree, "id", 0);
    for (JsonNode* e = JsonGetArray(pTree, "messages"); e; e = JsonNextObject(e))
        JsonGetString(JsonGetObject(e, Json_c_szArrayObject), "message");
    static char s_out[1 << 16];
    JsonWrite(s_out, sizeof s_out, pTree);
    JsonFree(JsonParse(s_out));
    char szSmall[16];
    JsonWrite(szSmall, sizeof szSmall, pTree);
    JsonFree(pTree);
    return 0;
}
