#include "Scenes/HouseSceneTimed.h"
#include "House/Environment.h"
#include "Utils/SoundBank.h"
#include "Utils/SoundIds.h"
#include "Villagers/VillagerManager.h"
#include "core/vyoGameState.h"

namespace {
constexpr u32 c_uRoundSeconds = 3;
constexpr f32 c_fParrotsVolume = 0.3f;
u32 s_uLastRound = ~0u;
} // namespace

void HouseSceneTimed::RunRound()
{
    CEnvironment::SpawnTrashBees();
    CEnvironment::ExpireStates();
    if (CVillagerManager::ScareBirds())
        CSoundBank::PlayAtVolume(eSound_Parrots, c_fParrotsVolume);
}

void HouseSceneTimed::Update()
{
    CEnvironment::Update();
    const u32 uRound = vyoGameState::GetElapsedSeconds() / c_uRoundSeconds;
    if (uRound == s_uLastRound)
        return;
    s_uLastRound = uRound;
    RunRound();
}

void HouseSceneTimed::OnActivate(bool bActive)
{
    if (!bActive)
        return;
    CEnvironment::RestoreEffects();
    CEnvironment::StartAmbientSounds();
    CEnvironment::SpawnTrashBees();
}
