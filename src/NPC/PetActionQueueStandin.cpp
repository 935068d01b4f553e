// No pet steps yet: a pet's plan stays empty.
#include "NPC/PetActionQueue.h"

void CPetActionQueue::Clear(CPet&) {}
void CPetActionQueue::PushGoTo(vyoPoint, i32, bool) {}
void CPetActionQueue::PushAnim(i32, i32) {}
void CPetActionQueue::StartStep(CPet&) {}
