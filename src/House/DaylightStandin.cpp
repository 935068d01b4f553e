// No daylight yet: the house is never in daylight.
#include "House/Daylight.h"

bool CDaylight::IsDay() { return false; }
bool CDaylight::IsDayOrDusk() { return false; }
