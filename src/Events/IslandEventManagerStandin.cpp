// No island events yet: nothing to delete.
#include "Events/IslandEventManager.h"

void CIslandEventManager::Destroy() {}
