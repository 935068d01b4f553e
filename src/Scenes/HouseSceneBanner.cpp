#include "Scenes/HouseSceneBanner.h"
#include "Achievements/Achievement.h"
#include "Game/GameClock.h"

// A paused game holds the banner where it is.
void HouseSceneBanner::Update()
{
    if (!CGameClock::IsFrozen())
        CAchievement::UpdateBanner();
}

void HouseSceneBanner::Draw(vyoGraphics&) { CAchievement::DrawBanner(); }
