// No butterflies yet.
#include "NPC/ButterflyFlock.h"

void CButterflyFlock::Update() {}
void CButterflyFlock::Draw() {}
