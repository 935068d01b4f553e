// No effects yet: nothing to load or free, the pool is always full.
#include "Villagers/FloatingAnim.h"

void CFloatingAnim::LoadImages() {}
void CFloatingAnim::FreeImages() {}
void CFloatingAnim::Reset() {}
i32 CFloatingAnim::Spawn(i32, vyoPoint, i32, bool, i32, i32, bool) { return -1; }
i32 CFloatingAnim::SpawnSimple(i32, vyoPoint) { return -1; }
void CFloatingAnim::Remove(i32) {}
void CFloatingAnim::RemoveAllOfKind(i32) {}
i32 CFloatingAnim::CountOfKind(i32) { return 0; }
void CFloatingAnim::Update() {}
void CFloatingAnim::QueueDraw() {}
void CFloatingAnim::DrawEffect(i32) {}
void CFloatingAnim::DrawDirect() {}
bool CFloatingAnim::HitTest(vyoPoint, i32, i32) { return false; }
