#include "Utils/Platform.h"
#include "Utils/PlatformStandin.h"

void CPlatform::RateAppSignificantEvent() { ++PlatformStandin::State().iRateAppEvents; }
