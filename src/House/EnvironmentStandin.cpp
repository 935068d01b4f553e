// No house states yet: every state is off and stays off; what was asked is
// kept for the tests.
#include "House/Environment.h"
#include "House/EnvironmentStandin.h"

void CEnvironment::Init() {}
void CEnvironment::Free() {}

void CEnvironment::StartState(i32 iState)
{
    ++EnvironmentStandin::State().iStarts;
    EnvironmentStandin::State().iLastStarted = iState;
}

void CEnvironment::StartGroceryState(i32, i32) {}

void CEnvironment::StopState(i32 iState)
{
    ++EnvironmentStandin::State().iStops;
    EnvironmentStandin::State().iLastStopped = iState;
}

void CEnvironment::SetStateValue(i32 iState, u64 uValue)
{
    EnvironmentStandin::State().iValueState = iState;
    EnvironmentStandin::State().uValue = uValue;
}

bool CEnvironment::IsStateOn(i32) { return false; }
bool CEnvironment::IsStateActive(i32) { return false; }
void CEnvironment::ExpireStates() {}
void CEnvironment::Update() {}
void CEnvironment::SpawnTrashBees() {}
void CEnvironment::StartAmbientSounds() {}
void CEnvironment::RestoreEffects() {}
void CEnvironment::Draw() {}
