// The house's parts that are not built yet: clear weather, no house state
// on, and the draw hooks callable in any order.
#include "House/Weather.h"
#include "House/Environment.h"
#include "House/Hailstones.h"
#include "House/HouseOverlay.h"
#include "House/Snow.h"

#include <gtest/gtest.h>

TEST(HouseOwnerHeaders, WeatherStaysClear)
{
    CWeather::SetKind(eWeather_Storm);
    CWeather::SetNextKind(eWeather_Snow);
    CWeather::Update();
    EXPECT_EQ(CWeather::GetKind(), eWeather_Clear);
    CHouseOverlay::SetTipImage(nullptr, 10, 20);
    CHouseOverlay::DrawTipImage();
    CSnow::QueueSettledFlakes();
    CHailstones::QueueDrawElements();
}
