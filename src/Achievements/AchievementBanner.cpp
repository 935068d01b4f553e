// The banner that announces a completed goal over the house and pays its
// reward, and the panel of one goal (the banner's and the goals list's).
#include "Achievements/Achievement.h"
#include "Achievements/AchievementQueue.h"
#include "Game/Bank.h"
#include "Game/theGameState.h"
#include "Utils/ImageIds.h"
#include "Utils/ImageManager.h"
#include "Utils/SoundBank.h"
#include "Utils/SoundIds.h"
#include "Utils/StringIds.h"
#include "Utils/TextManager.h"
#include "Villagers/FloatingAnim.h"
#include "core/vyoRandom.h"
#include "graphics/vyoGraphics.h"
#include "toolkit/vyoTiledBackground.h"
#include <cstdio>

namespace {

// Shows the queued goals' banners one after another and draws the panel of a single goal.
// UpdateBanner drives the record that AchievementQueue shares: an end of 0 means the first goal is
// not yet announced, so that update pays its coins, plays the gong and starts the clock. When the
// clock has passed the end, the goal is popped and the end returns to 0, ready for the next one.
// DrawBanner only reads this state, so drawing more or less often changes neither the payment nor
// the timing.
constexpr i32 c_iBannerX = 51;
constexpr i32 c_iBannerY = 400;
constexpr i32 c_iPanelWidth = 703;
constexpr i32 c_iPanelHeight = 60;
constexpr i32 c_iPanelRise = 24;
constexpr f32 c_fPanelAlpha = 0.7f;
constexpr vyoColor c_uWhite = 0xFFFFFFFFu;
constexpr vyoColor c_uBarColor = 0xFF0A78D8u;

// Sparkles: three groups of three along the panel.
constexpr i32 c_iSparkleGroups = 3;
constexpr i32 c_iSparklesPerGroup = 3;
constexpr i32 c_iSparkleGroupWidth = 233;
// Six above the top of the banner's panel, which is drawn from 400 - 24 = 376.
constexpr i32 c_iSparkleTop = 370;
constexpr i32 c_iSparkleDepth = 60;

// The progress box and its bar.
constexpr i32 c_iBarWidth = 174;

// Used for both the sparkles and the panel, so the two stay aligned when the wide layout shifts
// them.
i32 BannerLeft()
{
    const theGameState* pState = theGameState::Instance();
    return c_iBannerX + (pState->IsWideLayout() ? pState->GetCentringOffset() : 0);
}

void SpawnSparkles(i32 x0)
{
    // The groups start at x0, x0 + 233 and x0 + 466, which spreads the sparkles over the panel's
    // width of 703 instead of leaving it to chance.
    for (i32 i = 0; i < c_iSparkleGroups; ++i) {
        for (i32 j = 0; j < c_iSparklesPerGroup; ++j) {
            const i32 dx = RandomInt(c_iSparkleGroupWidth);
            const i32 dy = RandomInt(c_iSparkleDepth);
            CFloatingAnim::Spawn(eEffect_CoinSparkle, vyoPoint(x0 + i * c_iSparkleGroupWidth + dx, c_iSparkleTop + dy), 1,
                                 false, eEffectMotion_None, FloatingAnim_c_iScreenLayer, false);
        }
    }
}

// The first banner of the queue is announced: the gong, its reward (which
// is no earning) and the sparkles.
void Announce(AchievementQueue::Banner& b, i32 iGoal, i32 x0)
{
    // UpdateBanner has already advanced the clock in this update, so it is set back here to give
    // the banner its full time.
    b.uClock = 0;
    b.uEnd = CAchievement::c_uBannerMs;
    CSoundBank::Play(eSound_Gong);
    CBank::AddCoins(false, (f32)CAchievement::GetReward((AchievementId)iGoal));
    SpawnSparkles(x0);
}

// Fills the "%d" of a text from the string table with the numbers in
// order; nothing else of it is read as a format, since a text override
// comes from a file.
void FillNumbers(char* pOut, size_t uSize, const char* szText, i32 iFirst, i32 iSecond)
{
    const i32 aNumbers[2] = {iFirst, iSecond};
    i32 iNext = 0;
    size_t uAt = 0;
    // Stops one byte short of uSize to keep room for the terminator, which is written in any case,
    // so uSize must be at least 1. A third "%d" is copied as plain text.
    for (const char* p = szText; *p && uAt + 1 < uSize; ++p) {
        if (p[0] == '%' && p[1] == 'd' && iNext < 2) {
            const int n = std::snprintf(pOut + uAt, uSize - uAt, "%d", aNumbers[iNext++]);
            // snprintf returns the length it needed, not what it wrote. With uSize 32 and uAt 30,
            // a three-digit number would give 33; the clamp to 31 ends the loop with the
            // terminator inside the buffer.
            uAt = n < 0 ? uAt : (uAt + (size_t)n < uSize ? uAt + (size_t)n : uSize - 1);
            ++p;
        } else {
            pOut[uAt++] = *p;
        }
    }
    pOut[uAt] = '\0';
}

vyoFont* Font(i32 iIndex) { return CTextManager::Instance()->GetFont(iIndex); }

void DrawProgress(vyoGraphics& g, i32 x, i32 y, AchievementId eGoal)
{
    const i32 iTarget = CAchievement::GetTarget(eGoal);
    const i32 iProgress = CAchievement::GetProgress(eGoal);
    CImageManager::Instance()->DrawScaled(eImage_AchievementProgressBox, x + 532, y + 4, 100, 1.0f);
    if (iProgress > 0) {
        // Progress can reach INT32_MAX, so the product needs 64 bits. The caller passes only goals
        // with a target of 2 or more, hence no division by zero. For 7 of 25 this is 28 percent
        // and a bar 48 wide; progress beyond the target stays at 174.
        const i64 iPercent = (i64)iProgress * 100 / iTarget;
        vyoRect bar = {x + 534, y + 6, x + 534 + (i32)(c_iBarWidth * (iPercent > 100 ? 100 : iPercent) / 100), y + 31};
        g.FillRect(&bar, c_uBarColor);
    }
    char szCount[32];
    FillNumbers(szCount, sizeof szCount, CTextManager::Instance()->GetString(eString_ProgressOfTarget), iProgress, iTarget);
    g.DrawTextCentered(szCount, x + 621, y + 8, c_uWhite, Font(1));
}

} // namespace

void CAchievement::UpdateBanner()
{
    AchievementQueue::Banner& b = AchievementQueue::Shown();
    const i32 iHead = AchievementQueue::At(0);
    if (iHead < 0) {
        // Clearing the end lets the next goal queued be announced on its first update.
        b.uEnd = 0;
        b.bActive = false;
        return;
    }
    b.bActive = true;
    b.uClock += c_uMsPerUpdate;
    if (b.uEnd == 0) {
        Announce(b, iHead, BannerLeft());
    } else if (b.uEnd < b.uClock || b.uEnd - b.uClock > c_uBannerMs) {
        AchievementQueue::Pop();
        // Nothing is shown until the next update, which announces the following goal if there is
        // one.
        b.bActive = false;
        b.uEnd = 0;
    }
}

bool CAchievement::IsBannerShowing() { return AchievementQueue::Shown().bActive; }

i32 CAchievement::GetQueued(i32 iPlace) { return AchievementQueue::At(iPlace); }

f32 CAchievement::BannerAlpha(u32 uEnd, u32 uClock)
{
    // Tested first because the unsigned subtraction below would wrap to a huge time left and give
    // full opacity. At clock 3000 of 3500, 500 ms are left and the result is 0.5.
    if (uEnd < uClock)
        return 0.0f;
    const u32 uLeft = uEnd - uClock;
    return uLeft >= c_uBannerFadeMs ? 1.0f : (f32)uLeft / (f32)c_uBannerFadeMs;
}

void CAchievement::DrawBanner()
{
    const AchievementQueue::Banner& b = AchievementQueue::Shown();
    if (!b.bActive)
        return;
    DrawAchievement(BannerLeft(), c_iBannerY, AchievementQueue::At(0), 1, BannerAlpha(b.uEnd, b.uClock));
}

void CAchievement::DrawAchievement(i32 x, i32 y, i32 iAchievement, i32 iMode, f32 fAlpha)
{
    vyoGraphics* pGraphics = vyoGraphics::Instance();
    if (!pGraphics)
        return;
    vyoGraphics& g = *pGraphics;
    const AchievementId eGoal = (AchievementId)iAchievement;
    const bool bGoal = iAchievement >= 0 && iAchievement < c_iNumGoals;
    const bool bDone = bGoal && IsComplete(eGoal);
    vyoColor color = 0;
    if (iMode == 1) {
        // Made for each draw, on the stack: it only holds the grid, which
        // the image manager keeps.
        vyoTiledBackground panel(CImageManager::Instance()->PeekFrames(eImage_OrangeDlgTileGrid_419), c_iPanelWidth,
                                 c_iPanelHeight);
        panel.Draw(vyoPoint(x, y - c_iPanelRise), fAlpha * c_fPanelAlpha);
        const i32 iAlpha = (i32)(fAlpha * 255);
        // The text fades with the panel, but its alpha byte never falls below 1: an fAlpha of 0.5
        // gives 127, and 0 gives 1.
        color = vyoMakeColor(5, 76, 128, (u8)(iAlpha == 0 ? 1 : iAlpha));
    } else {
        CImageManager::Instance()->DrawScaled(bDone ? eImage_AchievementCompleteBox : eImage_AchievementBox, x + 8, y, 100,
                                              1.0f);
    }
    // An id outside the goals, such as the -1 of an empty queue, gets its background but no text.
    if (!bGoal)
        return;
    const i32 iTitle = GetTitle(eGoal);
    CTextManager* pTexts = CTextManager::Instance();
    g.DrawTextCentered(pTexts->GetString(iTitle), x + 287, y + 4, color, Font(0));
    g.DrawTextCentered(pTexts->GetString(iTitle + 1), x + 287, y + 33, color, Font(1));
    if (iMode == 1) {
        char szReward[96];
        FillNumbers(szReward, sizeof szReward, pTexts->GetString(eString_YouHaveBeenAwardedCoins), GetReward(eGoal), 0);
        g.DrawTextCentered(szReward, x + 287, y + 55, color, Font(1));
    }
    // A goal with a target of 1 gets no bar before completion, since it has no partial progress to
    // show.
    if (bDone)
        g.DrawTextCentered(pTexts->GetString(eString_Completed), x + 619, y + 8, color, Font(0));
    else if (GetTarget(eGoal) >= 2)
        DrawProgress(g, x, y, eGoal);
}
