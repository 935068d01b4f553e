/*
 * Advances the ball on each call unless the game clock is frozen.
 */
#include "Scenes/HouseSceneBall.h"
#include "Game/GameClock.h"
#include "Scenes/Ball.h"

void HouseSceneBall::Update()
{
    if (!CGameClock::IsFrozen())
        CBall::Update();
}
