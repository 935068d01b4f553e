#include "Platform/ClientSettings.h"
#include "core/vyoIni.h"
#include "core/vyoString.h"
#include <cctype>

namespace {

const char* const c_szIniFile = "vyo.ini";
const char* const c_szDefaultDevKey = "Qm7rTxe2KpLw9HcaVb3NsJ";
// What the platform reports when it may not hand out an advertising id.
const char* const c_szZeroAdvertisingId = "00000000-0000-0000-0000-000000000000";

bool IsKeyChar(int c) { return std::isalnum(c) != 0; }
bool IsDigit(int c) { return std::isdigit(c) != 0; }
bool IsHex(int c) { return std::isxdigit(c) != 0; }
bool IsIdChar(int c) { return std::isxdigit(c) != 0 || c == '-'; }

// Reads one text setting into buf (capacity N) and keeps it only when it
// fits and every character passes; otherwise the default stays. A key cut
// short would be a wrong key, so a value that is too long is refused.
template <size_t N>
void ReadChecked(char (&buf)[N], const char* szKey, const char* szDefault, bool (*pIsAllowed)(int))
{
    char value[N + 1] = {};
    ReadIniStringKeepCase(value, (i32)N, szKey, szDefault, c_szIniFile);
    if (value[N - 1] != '\0') {
        StrCopy(buf, szDefault);
        return;
    }
    for (const char* p = value; *p; ++p) {
        if (!pIsAllowed((unsigned char)*p)) {
            StrCopy(buf, szDefault);
            return;
        }
    }
    StrCopy(buf, value);
}

} // namespace

void ReadClientSettings(vyoClientSettings& out)
{
    out = vyoClientSettings();
    i32 iAppId = ReadIniInt("AnalyticsAppId", 0, c_szIniFile);
    out.iAnalyticsAppId = iAppId < 0 ? 0 : iAppId;
    ReadChecked(out.szAnalyticsApiKey, "AnalyticsApiKey", "", IsKeyChar);
    ReadChecked(out.szAdMediationAppKey, "AdMediationAppKey", "", IsHex);
    ReadChecked(out.szAttributionDevKey, "AttributionDevKey", c_szDefaultDevKey, IsKeyChar);
    ReadChecked(out.szStoreId, "AppStoreId", "", IsDigit);
    ReadChecked(out.szAdvertisingId, "AdvertisingId", c_szZeroAdvertisingId, IsIdChar);
}

const vyoClientSettings& GetClientSettings()
{
    static vyoClientSettings s_settings;
    static bool s_bRead = false;
    if (!s_bRead) {
        ReadClientSettings(s_settings);
        s_bRead = true;
    }
    return s_settings;
}
