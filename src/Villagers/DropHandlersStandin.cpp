// No room handlers yet: every drop is left to the house scene.
#include "Villagers/DropHandlers.h"

bool CDropHandlers::Run(CVillager&, i32) { return false; }
i32 CDropHandlers::SnapZone(i32) { return -1; }
