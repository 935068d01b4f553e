#pragma once
// The ad-mediation client's answers as the game sees them. Only the shell's
// main-loop hand-over writes them; the rewarded-video offer and the
// interstitial pacing read them.
#include "core/vyoTypes.h"

struct vyoAdState {
    bool bRewardedVideoAvailable = false; // the last availability reported
    bool bToReport = false;               // set with the availability, cleared once reported
    i32 iPendingReward = 0;               // coins of the last "Coins" reward, 0 when none
    bool bInterstitialLoaded = false;     // an interstitial has loaded; never cleared
};

vyoAdState& GetAdState();
// Back to the state at start (tests).
void ResetAdState();
