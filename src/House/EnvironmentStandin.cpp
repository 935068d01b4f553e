// No house states yet: every state is off and stays off.
#include "House/Environment.h"

void CEnvironment::Init() {}
void CEnvironment::Free() {}
void CEnvironment::StartState(i32) {}
void CEnvironment::StartGroceryState(i32, i32) {}
void CEnvironment::StopState(i32) {}
bool CEnvironment::IsStateOn(i32) { return false; }
bool CEnvironment::IsStateActive(i32) { return false; }
void CEnvironment::ExpireStates() {}
void CEnvironment::Update() {}
void CEnvironment::SpawnTrashBees() {}
void CEnvironment::StartAmbientSounds() {}
void CEnvironment::RestoreEffects() {}
void CEnvironment::Draw() {}
