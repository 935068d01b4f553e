#pragma once
// The game's glue to the device: the rate-this-app prompt, the terms flag,
// the phone-or-tablet layout, balance and collection reports and the
// rewarded video.
#include "core/vyoTypes.h"

class CPlatform {
public:
    // The user-defaults key of the terms flag.
    static constexpr const char* c_szTermsKey = "acceptedTerms";
    static constexpr const char* c_szRewardedPlacement = "DefaultRewardedVideo";

    // Tells the rate-this-app prompt that something significant happened,
    // with prompting allowed.
    static void RateAppSignificantEvent();

    // Stores in the user defaults that the player accepted the terms and
    // writes them at once; AreTermsAccepted reads it back (false until
    // then).
    static void SetTermsAccepted();
    static bool AreTermsAccepted();
    // The layout: false only when the setting "DeviceIdiom" of vyo.ini says
    // "tablet"; a phone's layout otherwise.
    static bool IsPhoneIdiom();

    // Credits the coin value a campaign gave item iItem (without goal
    // progress) and answers it; 0 when it has none.
    static i32 CreditProductValue(i32 iItem);

    // Brings the bank's interest up to date; nothing is sent.
    static void ReportBalance();
    // Analytics reports: a goal reached, iCount kinds of a collection found,
    // a collection completed.
    static void ReportAchievement(const char* szTitle);
    static void ReportCollectable(const char* szCollection, i32 iCount);
    static void ReportCollectionComplete(const char* szCategory);

    // Asks the ad client for its rewarded video; the result comes later
    // through the shell's ad callbacks.
    static void ShowRewardedVideo();
};
