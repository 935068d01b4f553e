// No positional sounds yet: nothing plays, so nothing stops, and no
// emitter is ever free.
#include "Utils/EnvironmentalSound.h"

i32 CEnvironmentalSound::AddEmitter(i32, i32, i32, vyoPoint, f32, f32) { return -1; }
void CEnvironmentalSound::StopOwner(i32) {}
void CEnvironmentalSound::Update() {}
