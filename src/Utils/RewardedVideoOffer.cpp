// The offer lives under the furniture bar and moves with it; its question
// and award are ordinary message boxes over the house scene.
#include "Utils/RewardedVideoOffer.h"

#include "Game/Bank.h"
#include "Game/GameClock.h"
#include "Game/GameScreens.h"
#include "Game/theGameState.h"
#include "Inventory/FurnitureManager.h"
#include "Platform/AdState.h"
#include "TutorialTips/TutorialTip.h"
#include "Utils/AnalyticsManager.h"
#include "Utils/ImageIds.h"
#include "Utils/ImageManager.h"
#include "Utils/Platform.h"
#include "Utils/StringIds.h"
#include <cstdio>

namespace {

// The offer's area relative to the bar, edges included.
constexpr i32 c_iLeft = 542;
constexpr i32 c_iRight = 762;
constexpr i32 c_iTop = 112;
constexpr i32 c_iBottom = 154;
// Blinking: the count goes up each time bit 4 of the frame counter changes,
// and from 6 on the icon stays shown.
constexpr i32 c_iBlinkBit = 1 << 4;
// With the count starting at 0 on frame 0, it rises at frames 16, 32, 48, 64, 80 and 96. The icon
// shows for 16-31 and 48-63, then from 80 on without a break.
constexpr i32 c_iLastBlink = 5;
// Early in a game the offer waits for the tip that introduces it.
constexpr u32 c_uOpenAfterSeconds = 899;

constexpr const char* c_szQuestion = "Would you like to watch a video ad in return for some coins?";
constexpr const char* c_szYes = "Yes!";
constexpr const char* c_szNo = "No thanks";

// The one offer's state. The two dialog pointers are only compared with the dialog that closes,
// and null means that no such box is awaited.
struct Offer {
    i32 iFrame = 0;
    i32 iXOffset = 0;
    bool bAvailable = false;
    i32 iBlinks = 0;
    bool bPressed = false;
    vyoDialog* pConfirm = nullptr;
    vyoDialog* pAward = nullptr;
};
Offer s_offer;

// Asked afresh on each call. Update keeps the answer for drawing, while presses and releases test
// it again, so an offer that has just lapsed is not taken.
bool IsAvailable()
{
    if (!GetAdState().bRewardedVideoAvailable || !CAnalyticsManager::CanOfferRewardedVideo())
        return false;
    if (CTutorialTip::IsShowing())
        return false;
    // At 899 seconds the tip is still required; from 900 on it no longer matters.
    return CGameClock::Now() > c_uOpenAfterSeconds || CTutorialTip::WasDisplayed(eTTipStandAloneTutorialDone);
}

bool InArea(vyoPoint pt)
{
    // The bar's position is read at each test, so the touch area follows a bar that moves.
    const i32 y = CFurnitureManager::GetInventoryBarY();
    return pt.x >= s_offer.iXOffset + c_iLeft && pt.x <= s_offer.iXOffset + c_iRight && pt.y >= y + c_iTop &&
           pt.y <= y + c_iBottom;
}

vyoDialog* ShowBox(const char* szText, eBoxType eType, const char* szFirst, const char* szSecond)
{
    GameTextBox box;
    box.szText = szText;
    box.eType = eType;
    box.szFirstCaption = szFirst;
    box.szSecondCaption = szSecond;
    return GameScreens::Get().ShowTextBox(box);
}

void AskOrShow()
{
    // Once the player has agreed, the question is skipped and the video is asked for directly.
    if (theGameState::Instance()->Settings().rewardConfirmed) {
        CPlatform::ShowRewardedVideo();
        return;
    }
    s_offer.pConfirm = ShowBox(c_szQuestion, eBoxType_YesNo, c_szYes, c_szNo);
}

void CreditPendingReward()
{
    vyoAdState& ads = GetAdState();
    const i32 iCoins = ads.iPendingReward;
    // Zero means nothing is waiting, which is the usual case on a frame.
    if (iCoins <= 0)
        return;
    // Cleared before the coins are added and the game is saved, so that the next frame's Update
    // does not pay the same reward again.
    ads.iPendingReward = 0;
    CBank::AddCoins(true, (f32)iCoins);
    theGameState::Instance()->SaveAll();
    char szText[64];
    std::snprintf(szText, sizeof szText, "You have been awarded %d coins!", iCoins);
    s_offer.pAward = ShowBox(szText, eBoxType_Ok, nullptr, nullptr);
    CAnalyticsManager::AdViewed();
}

} // namespace

void CRewardedVideoOffer::Init()
{
    // The dialog pointers are left out, so a box that is still open is recognised when it closes.
    s_offer.iFrame = 0;
    s_offer.iBlinks = 0;
    s_offer.bAvailable = false;
    s_offer.bPressed = false;
    theGameState* pState = theGameState::Instance();
    s_offer.iXOffset = pState->IsWideLayout() ? pState->GetCentringOffset() : 0;
}

void CRewardedVideoOffer::Update()
{
    const bool bAvailable = IsAvailable();
    if (bAvailable != s_offer.bAvailable) {
        vyoAdState& ads = GetAdState();
        if (bAvailable) {
            // Each time the offer becomes available the blinking starts over with the icon hidden.
            s_offer.iBlinks = 0;
            // The prompt is reported on becoming available, and clearing the flag keeps later
            // appearances quiet until it is set again elsewhere.
            if (ads.bToReport) {
                CAnalyticsManager::AdPrompt();
                ads.bToReport = false;
            }
        }
        s_offer.bAvailable = bAvailable;
    }
    const i32 iBefore = s_offer.iFrame;
    ++s_offer.iFrame;
    // Going from frame 15 to 16 flips bit 4, since 15 ^ 16 is 31. The count stops at 6, which is
    // enough to keep the icon shown.
    if (s_offer.iBlinks <= c_iLastBlink && ((iBefore ^ s_offer.iFrame) & c_iBlinkBit))
        ++s_offer.iBlinks;
    CreditPendingReward();
}

bool CRewardedVideoOffer::IsIconShown()
{
    return s_offer.bAvailable && (s_offer.iBlinks > c_iLastBlink || (s_offer.iBlinks & 1) != 0);
}

void CRewardedVideoOffer::Draw()
{
    if (!IsIconShown())
        return;
    CImageManager::Instance()->DrawScaled(eImage_VideoAd, s_offer.iXOffset + c_iLeft,
                                          CFurnitureManager::GetInventoryBarY() + c_iTop, 100, 1.0f);
}

bool CRewardedVideoOffer::OnMouseDown(vyoPoint pt)
{
    // The icon's blink phase is not asked, so a press counts even while the icon is blinked off.
    s_offer.bPressed = InArea(pt) && IsAvailable();
    return s_offer.bPressed;
}

bool CRewardedVideoOffer::OnMouseUp(vyoPoint pt)
{
    if (!s_offer.bPressed)
        return false;
    // Cleared before anything is shown, so the press is over whatever follows.
    s_offer.bPressed = false;
    if (InArea(pt) && IsAvailable())
        AskOrShow();
    // A release outside the area starts nothing but is still taken, because the press was the
    // offer's.
    return true;
}

bool CRewardedVideoOffer::IsPressed() { return s_offer.bPressed; }

bool CRewardedVideoOffer::OnDialogClosed(vyoDialog* pDialog, i32 iResult)
{
    // Without this test a null dialog would match a pointer that is null because no box is open.
    if (pDialog == nullptr)
        return false;
    if (pDialog == s_offer.pConfirm) {
        s_offer.pConfirm = nullptr;
        // Result 0 is agreement; any other result drops the question, and it is asked again at the
        // next tap.
        if (iResult == 0) {
            theGameState::Instance()->Settings().rewardConfirmed = 1;
            CPlatform::ShowRewardedVideo();
        }
        return true;
    }
    if (pDialog == s_offer.pAward) {
        s_offer.pAward = nullptr;
        return true;
    }
    return false;
}
