// No daylight yet: the house is never in daylight, and the hour is the one
// the seam holds.
#include "House/Daylight.h"
#include "House/DaylightStandin.h"

bool CDaylight::IsDay() { return false; }
bool CDaylight::IsDayOrDusk() { return false; }
f32 CDaylight::GetHour() { return DaylightStandin::State().fHour; }
