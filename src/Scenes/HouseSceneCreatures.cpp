/*
 * Moves birds and butterflies only while the game clock runs, but draws them regardless, so a
 * pause leaves them visible in place. Birds also get a spawn call at each activation.
 */
#include "Scenes/HouseSceneCreatures.h"
#include "Game/GameClock.h"
#include "NPC/Bird.h"
#include "NPC/ButterflyFlock.h"

void HouseSceneCreatures::UpdateBirds()
{
    if (!CGameClock::IsFrozen())
        CBird::Update();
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
