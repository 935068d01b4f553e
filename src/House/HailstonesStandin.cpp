// No hail yet: nothing lies about.
#include "House/Hailstones.h"

void CHailstones::QueueDrawElements() {}
