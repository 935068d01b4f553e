// The services that are not built yet answer "nothing there" and take no
// touch, so the house scene's tick and touch rules can call them already.
#include "Utils/RewardedVideoOffer.h"
#include "Utils/AnalyticsManager.h"
#include "Utils/EnvironmentalSound.h"
#include "Utils/Platform.h"

#include <gtest/gtest.h>

TEST(UtilsOwnerHeaders, StandinsOfferNothingAndTakeNoTouch)
{
    EXPECT_FALSE(CRewardedVideoOffer::OnMouseDown(vyoPoint(600, 120)));
    EXPECT_FALSE(CRewardedVideoOffer::OnMouseUp(vyoPoint(600, 120)));
    EXPECT_FALSE(CRewardedVideoOffer::IsPressed());
    EXPECT_FALSE(CRewardedVideoOffer::OnDialogClosed(nullptr, 0));
    // No campaign has run: no product value, no store page to open.
    EXPECT_EQ(CAnalyticsManager::GetProductValue("sofa_big"), 0);
    EXPECT_FALSE(CAnalyticsManager::HandleStoreAction());
    EXPECT_EQ(CPlatform::CreditProductValue(430), 0);
    EXPECT_FALSE(CPlatform::AreTermsAccepted());
    CEnvironmentalSound::StopOwner(CEnvironmentalSound::c_iAllOwners);
}
