// The house's parts that are not built yet: no house state on, and the draw
// hooks callable in any order.
#include "House/Environment.h"
#include "House/Hailstones.h"
#include "House/HouseOverlay.h"
#include "House/Snow.h"

#include <gtest/gtest.h>

TEST(HouseOwnerHeaders, NoStateIsOn)
{
    for (i32 iState : {0, 41, CEnvironment::c_iNumStates - 1}) {
        CEnvironment::StartState(iState);
        EXPECT_FALSE(CEnvironment::IsStateOn(iState)) << iState;
        EXPECT_FALSE(CEnvironment::IsStateActive(iState)) << iState;
    }
    CHouseOverlay::SetTipImage(nullptr, 10, 20);
    CHouseOverlay::DrawTipImage();
    CSnow::QueueSettledFlakes();
    CHailstones::QueueDrawElements();
}
