// The house's parts that are not built yet: no house state on, and the draw
// hooks callable in any order.
#include "House/Environment.h"
#include "House/Hailstones.h"
#include "House/HouseOverlay.h"
#include "House/Snow.h"

#include <gtest/gtest.h>

TEST(HouseOwnerHeaders, TheTipPictureAndTheHailTakeAnything)
{
    CHouseOverlay::SetTipImage(nullptr, 10, 20);
    CHouseOverlay::DrawTipImage();
    CSnow::QueueSettledFlakes();
    CHailstones::QueueDrawElements();
}
