// No animations yet: nothing plays.
#include "Villagers/AnimPlayer.h"

void CAnimPlayer::Start(i32, bool, f32) {}
void CAnimPlayer::Advance(i32&, i32&, i32&) {}
void CAnimPlayer::Stop() {}
void CAnimPlayer::SetSpeed(f32) {}
