// No house states yet: nothing to set up or free.
#include "House/Environment.h"

void CEnvironment::Init() {}
void CEnvironment::Free() {}
