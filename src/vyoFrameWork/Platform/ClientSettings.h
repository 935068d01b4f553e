#pragma once
// Keys and ids of the outside clients. They are settings of the build, read
// from "vyo.ini" ("AnalyticsAppId", "AnalyticsApiKey", "AdMediationAppKey",
// "AttributionDevKey", "AppStoreId", "AdvertisingId"); a missing or
// malformed value keeps its default. The ini reader hands values back in
// lower case; only the defaults keep their case.
//
// Keys are never written to the log or the client journal: those only say
// whether a key is set.
#include "core/vyoTypes.h"

struct vyoClientSettings {
    i32 iAnalyticsAppId = 0;
    char szAnalyticsApiKey[33] = "";
    char szAdMediationAppKey[17] = "";
    char szAttributionDevKey[33] = "";
    char szStoreId[21] = "";
    char szAdvertisingId[41] = "";
};

// Reads the settings (the ini file is read on every call).
void ReadClientSettings(vyoClientSettings& out);
// The settings read once per run.
const vyoClientSettings& GetClientSettings();
