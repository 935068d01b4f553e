// No positional sounds yet: nothing plays, so nothing stops.
#include "Utils/EnvironmentalSound.h"

void CEnvironmentalSound::StopOwner(i32) {}
