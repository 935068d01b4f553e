// No snow yet: no flake has settled.
#include "House/Snow.h"

void CSnow::QueueSettledFlakes() {}
