// No falling leaves yet: nothing to load or free.
#include "House/FallingLeaves.h"

void CFallingLeaves::LoadImages() {}
void CFallingLeaves::FreeImages() {}
