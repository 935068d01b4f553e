#include "Scenes/HouseSceneCreatures.h"
#include "Game/GameClock.h"
#include "NPC/Bird.h"
#include "NPC/ButterflyFlock.h"
#include "Utils/SoundBank.h"
#include "Utils/SoundIds.h"
#include "Villagers/VillagerManager.h"
#include "core/vyoGameState.h"

namespace {
constexpr u32 c_uScareEverySeconds = 3;
constexpr f32 c_fParrotsVolume = 0.3f;
u32 s_uLastScareRound = ~0u;
} // namespace

void HouseSceneCreatures::UpdateBirds()
{
    if (CGameClock::IsFrozen())
        return;
    CBird::Update();
    const u32 uRound = vyoGameState::GetElapsedSeconds() / c_uScareEverySeconds;
    if (uRound == s_uLastScareRound)
        return;
    s_uLastScareRound = uRound;
    if (CVillagerManager::ScareBirds())
        CSoundBank::PlayAtVolume(eSound_Parrots, c_fParrotsVolume);
}

void HouseSceneCreatures::QueueBirds() { CBird::QueueDrawElements(); }

void HouseSceneCreatures::ActivateBirds(bool bActive)
{
    if (bActive)
        CBird::Spawn();
}

void HouseSceneCreatures::UpdateButterflies()
{
    if (!CGameClock::IsFrozen())
        CButterflyFlock::Update();
}

void HouseSceneCreatures::DrawButterflies(vyoGraphics&) { CButterflyFlock::Draw(); }
