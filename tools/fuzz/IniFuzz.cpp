// Feeds arbitrary bytes to the settings file reader ("vyo.ini") and reads
// every key the game and its clients ask for.
#include "FuzzSupport.h"
#include "Platform/ClientSettings.h"
#include "Platform/PlatformPaths.h"
#include "core/vyoIni.h"
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t uSize)
{
    FuzzSupport::Folder();
    FuzzSupport::KeepLogSmall();
    PlatformDocumentsFolder(); // made on first use
    FuzzSupport::WriteInput("kinhollow2/vyo.ini", pData, uSize);
    ResetIniCache();
    for (const char* szKey : {"FullScreen", "ForceFullScreen", "ForceWindowed", "AnalyticsAppId"})
        ReadIniInt(szKey, 0, "vyo.ini");
    char szValue[64];
    ReadIniString(szValue, 30, "Distributor", "VYO", "vyo.ini");
    ReadIniString(szValue, 63, "BackendHost", "", "vyo.ini");
    ReadIniStringKeepCase(szValue, 40, "AdvertisingId", "", "vyo.ini");
    vyoClientSettings settings;
    ReadClientSettings(settings);
    return 0;
}
