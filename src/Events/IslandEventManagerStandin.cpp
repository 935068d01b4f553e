// No island events yet: none can happen, so none is shown.
#include "Events/IslandEventManager.h"

void CIslandEventManager::Destroy() {}
bool CIslandEventManager::FireRandomEvent(vyoScene*, bool) { return false; }
bool CIslandEventManager::FireEmailEvent(vyoScene*) { return false; }
bool CIslandEventManager::FireEvent(vyoScene*, i32) { return false; }
bool CIslandEventManager::OnDialogClosed(vyoDialog*) { return false; }
