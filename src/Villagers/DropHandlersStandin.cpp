// No room handlers or walk triggers yet: every drop is left to the house
// scene, and a walker crosses a trigger mark as any other cell.
#include "Villagers/DropHandlers.h"

bool CDropHandlers::Run(CVillager&, i32) { return false; }
i32 CDropHandlers::SnapZone(i32) { return -1; }
bool RunWalkTrigger(CVillager&, i32) { return false; }
