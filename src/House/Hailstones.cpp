// No weather kind brings hail, so no hailstone ever lies in the house and
// the world draw list never gets one.
#include "House/Hailstones.h"

void CHailstones::QueueDrawElements() {}
