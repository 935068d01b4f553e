#pragma once
// What the analytics manager keeps between calls; shared by its source
// files (events, campaign actions, interstitial pacing) and by nothing else.
#include "Utils/AnalyticsManager.h"

struct AnalyticsProduct {
    char szName[CAnalyticsManager::c_iProductNameMax + 1];
    i32 iValue;
};

struct AnalyticsManagerState {
    vyoOutsideClients clients;
    AnalyticsPacing remote; // as the remote configuration last gave them
    bool bRemoteLoaded = false;
    AnalyticsPacing active; // what the pacing runs with
    bool bPacingCopied = false;
    AnalyticsProduct products[CAnalyticsManager::c_iMaxProducts] = {};
    i32 iProducts = 0;
    char szStoreTarget[CAnalyticsManager::c_iStoreTargetMax + 1] = "";
    bool bMomentPending = false;
    bool bInterstitialInProgress = false;
    bool bUserPropertiesDue = false;
};

AnalyticsManagerState& AnalyticsState();
// The bank balance with its interest paid, rounded to the nearest thousand.
i64 AnalyticsBalance();
