// No positional sounds yet: no emitter is free, nothing plays, so nothing
// stops.
#include "Utils/EnvironmentalSound.h"

i32 CEnvironmentalSound::AddEmitter(i32, i32, i32, vyoPoint, f32, f32) { return -1; }
void CEnvironmentalSound::StopOwner(i32) {}
