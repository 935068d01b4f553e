// No bubbles yet.
#include "Villagers/Bubbles.h"

void CBubbles::Update() {}
void CBubbles::Draw() {}
