// No ball yet: it never lies in the house.
#include "Scenes/Ball.h"

void CBall::Throw(vyoPoint) {}
void CBall::Update() {}
void CBall::QueueDraw() {}
void CBall::Draw(i32) {}
i32 CBall::HitTest(vyoPoint) { return 0; }
void CBall::PickUp() {}
void CBall::Restore() {}
