// No butterflies yet: nothing to delete.
#include "Scenes/MenuButterflies.h"

void CMenuButterflies::Destroy() {}
