#pragma once
// The game's glue to the device: the rate-this-app prompt, the terms flag,
// the phone-or-tablet test and the analytics reports of goals and
// collections.
#include "core/vyoTypes.h"

class CPlatform {
public:
    // Tells the rate-this-app prompt that something significant happened,
    // with prompting allowed.
    static void RateAppSignificantEvent();

    // Stores in the user defaults that the player accepted the terms;
    // AreTermsAccepted reads it back (false until then).
    static void SetTermsAccepted();
    static bool AreTermsAccepted();
    // False only on a device that says it is a tablet.
    static bool IsPhoneIdiom();

    // Credits the coin value a campaign gave item iItem (without goal
    // progress) and answers it; 0 when it has none.
    static i32 CreditProductValue(i32 iItem);

    // Analytics reports: a goal reached, iCount kinds of a collection found,
    // a collection completed.
    static void ReportAchievement(const char* szTitle);
    static void ReportCollectable(const char* szCollection, i32 iCount);
    static void ReportCollectionComplete(const char* szCategory);
};
