// The tutorial tips before they exist: nothing is queued or showing, so no
// scene waits for a tip dialog.
#include "TutorialTips/TutorialTip.h"

#include <gtest/gtest.h>

TEST(TutorialTipsOwnerHeaders, NoTipIsQueuedOrShowing)
{
    CTutorialTip::Queue(2300, 0, true);
    EXPECT_EQ(CTutorialTip::ShowQueued(0, nullptr), -1);
    EXPECT_EQ(CTutorialTip::Display(2336, nullptr), -1);
    EXPECT_FALSE(CTutorialTip::IsShowing());
    EXPECT_FALSE(CTutorialTip::WasDisplayed(2336));
    EXPECT_EQ(CTutorialTip::GetCurrentTip(), -1);
    EXPECT_FALSE(CTutorialTip::OnDialogClosed(nullptr));
}
