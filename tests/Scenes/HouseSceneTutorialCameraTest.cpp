// The tutorial's steps of moving the view and of carrying a villager along
// with it: the step's tip comes once the view has moved far enough from
// where the touch armed the watch, and only then.
#include "House/Camera.h"
#include "Scenes/HouseSceneTutorialCamera.h"
#include "TutorialTips/TutorialTip.h"
#include "Utils/StringIds.h"
#include <gtest/gtest.h>

namespace {

bool IsQueued(i32 iTip)
{
    for (i32 i = 0; i < 10; ++i)
        if (CTutorialTip::GetQueuedKey(i) >= 0 && CTutorialTip::GetQueuedTip(i) == iTip)
            return true;
    return false;
}

class TutorialCameraTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CTutorialTip::Reset();
        Camera.Init(true);
        Camera.SetOrigin(vyoPoint(1000, 1000));
        HouseSceneTutorialCamera::Disarm();
    }
    void TearDown() override
    {
        HouseSceneTutorialCamera::Disarm();
        CTutorialTip::Reset();
    }
};

} // namespace

TEST_F(TutorialCameraTest, TheStepsTipComesOnceTheViewHasMovedFarEnough)
{
    struct Case {
        bool bCarrying;
        bool bLiftTipShown;
        vyoPoint move;
        i32 iTip; // queued, or 0 for none (the watch stays armed)
    };
    const Case cases[] = {
        {false, false, {50, 0}, 0},
        {false, false, {0, -51}, eTTipInfo4},
        {true, true, {-30, 30}, 0},
        {true, true, {31, 0}, eTTipInfo8},
        {true, false, {200, 200}, 0}, // the carry step needs the lift step first
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.move.x * 1000 + c.move.y + (c.bCarrying ? 100000 : 0));
        CTutorialTip::Reset();
        // The steps' instructions were shown: the touches arm the watch only then.
        CTutorialTip::SetDisplayed(eTTipInstruct3, true);
        CTutorialTip::SetDisplayed(eTTipInstruct7, true);
        CTutorialTip::SetDisplayed(eTTipInfo6, c.bLiftTipShown);
        Camera.SetOrigin(vyoPoint(1000, 1000));
        HouseSceneTutorialCamera::Arm();
        Camera.SetOrigin(vyoPoint(1000 + c.move.x, 1000 + c.move.y));
        HouseSceneTutorialCamera::Watch(c.bCarrying);
        EXPECT_EQ(HouseSceneTutorialCamera::IsArmed(), c.iTip == 0);
        for (i32 iTip : {eTTipInfo4, eTTipInfo8})
            EXPECT_EQ(IsQueued(iTip), iTip == c.iTip) << iTip;
        // The carry step also closes the welcome.
        EXPECT_EQ(CTutorialTip::WasDisplayed(eTTipInfo2), c.iTip == eTTipInfo8);
    }
}

TEST_F(TutorialCameraTest, AShownTipOrAnUnarmedWatchGivesNothing)
{
    CTutorialTip::SetDisplayed(eTTipInstruct3, true);
    CTutorialTip::SetDisplayed(eTTipInfo4, true);
    HouseSceneTutorialCamera::Arm();
    Camera.SetOrigin(vyoPoint(1500, 1500));
    HouseSceneTutorialCamera::Watch(false);
    EXPECT_FALSE(IsQueued(eTTipInfo4));
    CTutorialTip::Reset();
    CTutorialTip::SetDisplayed(eTTipInstruct3, true);
    HouseSceneTutorialCamera::Disarm();
    HouseSceneTutorialCamera::Watch(false);
    EXPECT_FALSE(IsQueued(eTTipInfo4));
}
