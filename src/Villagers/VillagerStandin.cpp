// No villager simulation yet: a villager starts nothing, holds nothing,
// stands nowhere and draws nothing.
#include "Villagers/Villager.h"

bool CVillager::SetBehavior(i32, const i32*) { return false; }
bool CVillager::HoldItem(i32) { return false; }
void CVillager::MoveOut() {}
i32 CVillager::AwayPeriods() const { return 0; }
vyoPoint CVillager::FeetPos() const { return vyoPoint(); }
void CVillager::SetFeetPos(vyoPoint) {}
vyoPoint CVillager::Size() const { return vyoPoint(); }
f32 CVillager::Scale() const { return 0.0f; }
void CVillager::PickUp() {}
void CVillager::Drop() {}
// -1: no sound.
i32 CVillager::VoiceSound() const { return -1; }
void CVillager::PlayVoice() {}
bool CVillager::HoldsReservedSpot() const { return false; }
void CVillager::DrawPortrait(vyoPoint, bool) {}
void CVillager::DrawFace(i32, i32, bool, bool, f32) {}
