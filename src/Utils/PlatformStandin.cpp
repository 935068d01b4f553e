#include "Utils/Platform.h"
#include "Utils/PlatformStandin.h"

void CPlatform::RateAppSignificantEvent() { ++PlatformStandin::State().iRateAppEvents; }

// Until the device glue exists the terms are never stored, no campaign
// values exist and nothing is reported.
void CPlatform::SetTermsAccepted() {}
bool CPlatform::AreTermsAccepted() { return false; }
bool CPlatform::IsPhoneIdiom() { return false; }
i32 CPlatform::CreditProductValue(i32) { return 0; }
void CPlatform::ReportAchievement(const char*) {}
void CPlatform::ReportCollectable(const char*, i32) {}
void CPlatform::ReportCollectionComplete(const char*) {}
