/*
 * Passes the house scene's update, world queue, draw and sound calls on to the weather, hail, snow
 * and sound classes, keeping no state itself.
 */
#include "Scenes/HouseSceneWeather.h"
#include "Game/GameClock.h"
#include "House/Hailstones.h"
#include "House/Snow.h"
#include "House/Weather.h"
#include "Utils/EnvironmentalSound.h"

void HouseSceneWeather::Update()
{
    if (!CGameClock::IsFrozen())
        CWeather::Update();
}

void HouseSceneWeather::QueueWorld()
{
    CHailstones::QueueDrawElements();
    CSnow::QueueSettledFlakes();
}

void HouseSceneWeather::Draw(vyoGraphics&) { CWeather::Draw(); }

void HouseSceneWeather::ActivateSounds(bool bActive)
{
    // Becoming active starts nothing here; going inactive stops every owner's sounds.
    if (!bActive)
        CEnvironmentalSound::StopOwner(CEnvironmentalSound::c_iAllOwners);
}
