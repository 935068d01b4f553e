// No observers yet: every kind may be carried and nothing lies about to be
// collected.
#include "Collectables/Collectable.h"

bool CCollectable::StartCarrying(CVillager&, i32) { return true; }
void CCollectable::StopCarrying(CVillager&, i32) {}
bool CCollectable::CollectAt(CVillager&) { return false; }
