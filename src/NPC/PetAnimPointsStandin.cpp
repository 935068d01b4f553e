// No pets yet: nothing is read.
#include "NPC/PetAnimPoints.h"

bool CPetAnimPoints::Load() { return false; }
