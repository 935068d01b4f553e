// No birds yet: nothing to load or free.
#include "NPC/Bird.h"

void CBird::LoadImages() {}
void CBird::FreeImages() {}
