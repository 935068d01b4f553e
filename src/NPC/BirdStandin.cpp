// No birds yet: none comes down, so there is nothing to move or draw.
#include "NPC/Bird.h"

void CBird::LoadImages() {}
void CBird::FreeImages() {}
void CBird::Spawn() {}
void CBird::Update() {}
void CBird::QueueDrawElements() {}
