// No collectables yet: nothing to load or free.
#include "Collectables/CollectableItem.h"

void CCollectableItem::LoadImages() {}
void CCollectableItem::Shutdown() {}
