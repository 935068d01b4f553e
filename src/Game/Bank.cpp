/*
 * Keeps one coin balance, its interest rate and the time up to which interest is settled, all
 * static and so shared by the whole program. Spending, rewards and interest change the balance by
 * a signed amount, which is bounded, may count towards the earning goals and is reported to
 * analytics. Interest is settled against the game clock in whole days. Saving packs the three
 * values into one record; checking and loading also accept an older form holding floats, told
 * apart by a mark in the rate word.
 */
#include "Game/Bank.h"
#include "Achievements/Achievement.h"
#include "Game/GameClock.h"
#include "Game/RecordChecks.h"
#include "Game/theGameState.h"
#include "Utils/AnalyticsManager.h"
#include "Utils/ImageManager.h"
#include "Utils/SoundBank.h"
#include "Utils/SoundIds.h"
#include "Utils/StringIds.h"
#include "Utils/TextManager.h"
#include "core/vyoLog.h"
#include "core/vyoRecord.h"
#include "core/vyoString.h"
#include "graphics/vyoFont.h"
#include "graphics/vyoGraphics.h"
#include "graphics/vyoImage.h"
#include <cmath>
#include <cstdio>
#include <cstring>

f64 CBank::sm_fBalance = 0;
f32 CBank::sm_fRate = CBank::c_fDefaultRate;
u32 CBank::sm_uLastInterest = 0;
bool CBank::sm_bRefusalLogged = false;

namespace {

// These are the exponent bits of a 32-bit float. A finite float never has all of them set, so the
// mark cannot be mistaken for an older rate. A rate of 3 per cent is stored as 0x7F800003.
constexpr u32 c_uPackedMark = 0x7F800000u;
constexpr f32 c_fMaxStoredRate = 0.11f;
constexpr f32 c_fMaxOlderRate = 1.0f;

f64 ClampBalance(f64 f)
{
    // NaN fails every ordered comparison, so without the finite test it would pass through both
    // bounds.
    if (!std::isfinite(f) || f < 0)
        return 0;
    return f > CBank::c_fMaxBalance ? CBank::c_fMaxBalance : f;
}

// NaN fails the comparison too and gets the default rate, like 0, negatives and anything above
// 0.11.
f32 ValidRate(f32 f) { return (f > 0 && f <= c_fMaxStoredRate) ? f : CBank::c_fDefaultRate; }

f32 FloatFromBits(u32 u)
{
    f32 f;
    std::memcpy(&f, &u, sizeof f);
    return f;
}

} // namespace

void CBank::Reset()
{
    sm_bRefusalLogged = false;
    sm_fBalance = 0;
    sm_fRate = c_fDefaultRate;
    // A new game starts settled, so no interest falls due for time before it.
    sm_uLastInterest = CGameClock::Now();
}

void CBank::SetBalance(f64 fBalance) { sm_fBalance = fBalance > c_fMaxBalance ? c_fMaxBalance : fBalance; }

void CBank::AddCoins(bool bCountsAsEarning, f32 fAmount)
{
    // A NaN would stay in the balance for good, and an infinity would turn
    // into one at the next change. Such an amount is a fault of its caller.
    if (!std::isfinite(fAmount)) {
        if (!sm_bRefusalLogged)
            vyoLog::Instance()->Write("A coin amount of %g was refused; the balance stays %.2f", (f64)fAmount, sm_fBalance);
        sm_bRefusalLogged = true;
        return;
    }
    f64 fOld = sm_fBalance;
    sm_fBalance = fOld + fAmount;
    if (!theGameState::IsSilent())
        CSoundBank::Play(eSound_Coin);
    if (fAmount > 0 && bCountsAsEarning) {
        // Goals count whole coins: 0.5 counts as 1, 0.3 as 0 and 2.9 as 2.
        i32 n = (fAmount > 0.4f && fAmount < 1.0f) ? 1 : (i32)fAmount;
        for (AchievementId eGoal : {eAchievement_Earned100Coins, eAchievement_Earned1000Coins,
                                    eAchievement_Earned10000Coins, eAchievement_Earned100000Coins})
            CAchievement::AddProgress(eGoal, n);
    }
    if (fAmount > 0 && sm_fBalance > c_fMaxBalance)
        sm_fBalance = c_fMaxBalance;
    else if (fAmount <= 0 && sm_fBalance < 0)
        sm_fBalance = 0;
    // Comes after the clamping, so the reported pair is the change that really took place.
    CAnalyticsManager::CoinsChanged(fOld, sm_fBalance);
}

f64 CBank::GetDailyInterest()
{
    if (sm_fBalance >= c_fMaxBalance)
        return 0;
    return sm_fBalance * sm_fRate + 0.005;
}

void CBank::PayInterest()
{
    u32 uNow = CGameClock::Now();
    // When the clock stands behind the settled time, the unsigned subtraction below would wrap to
    // a huge span.
    if (uNow <= sm_uLastInterest)
        return;
    u32 s = uNow - sm_uLastInterest;
    if (s < c_uDaySeconds)
        return;
    u32 uDays = s / c_uDaySeconds;
    // Moves on by whole days only: after 2.5 days two are settled and the half day still counts
    // towards the next. After five days all five are settled although two are paid, so the rest
    // cannot be claimed later.
    sm_uLastInterest += uDays * c_uDaySeconds;
    // However long the absence, at most two days are paid.
    f64 fFactor = s < 3 * c_uDaySeconds ? (f64)uDays : 2.0;
    // With 1000 coins at 0.03, two days give 60.005. The interest is simple: the second day earns
    // none on the first.
    f32 fAmount = (f32)(fFactor * (sm_fBalance * sm_fRate) + 0.005);
    AddCoins(true, fAmount);
}

// iMaxLen leaves out the terminator, so szDst needs iMaxLen + 1 bytes. Longer text is cut.
void CBank::FormatAmount(char* szDst, i32 iMaxLen, bool bWithDecimals, f64 fAmount)
{
    if (iMaxLen < 0)
        return;
    char szText[64];
    if (bWithDecimals) {
        std::snprintf(szText, sizeof szText, "%.2f", fAmount + (f64)0.005f);
        const char* szDecimal = CTextManager::Instance()->GetString(eString_Decimal);
        char* pDot = std::strchr(szText, '.');
        if (pDot && szDecimal[0] != '\0' && szDecimal[0] != '.')
            *pDot = szDecimal[0];
    } else {
        // Converting a value outside the range of u32 would be undefined, so it is bounded first.
        // The fraction is dropped: 12.9 gives 12.
        f64 fWhole = fAmount < 0 ? 0 : (fAmount > 4294967295.0 ? 4294967295.0 : fAmount);
        std::snprintf(szText, sizeof szText, "%u", (u32)fWhole);
    }
    szDst[0] = '\0';
    StrAppendMax(szDst, (size_t)iMaxLen + 1, szText, (size_t)iMaxLen);
}

bool CBank::Save(u8* pOut)
{
    vyoByteWriter w(pOut, c_uRecordSize);
    w.WriteU32((u32)(sm_fBalance + 0.5));
    // The cast truncates, so the small addition keeps a float just below a whole per cent from
    // losing one: 0.03 becomes about 3.1 and is stored as 3.
    w.WriteU32((u32)((sm_fRate + 0.001f) * 100) | c_uPackedMark);
    w.WriteI32((i32)sm_uLastInterest);
    return !w.Failed();
}

bool CBank::Check(const u8* pIn)
{
    const u32 uRate = RecordU32At(pIn, 4);
    // The older form's rate is a small fraction. A word that reads as a
    // float of 1 or more, or as no number, is a packed word whose mark was
    // damaged: read as the older form it would make the balance 0.
    if ((uRate & c_uPackedMark) != c_uPackedMark) {
        const f32 fRate = FloatFromBits(uRate);
        return std::isfinite(fRate) && fRate >= 0.0f && fRate < c_fMaxOlderRate;
    }
    // The packed form: the rate in per cent in the low 16 bits, nothing
    // beside the mark above them.
    return (uRate & ~(c_uPackedMark | 0xFFFFu)) == 0 && (f64)RecordU32At(pIn, 0) <= c_fMaxBalance;
}

bool CBank::Load(const u8* pIn)
{
    vyoByteReader r(pIn, c_uRecordSize);
    u32 uBalance = 0, uRate = 0, uLast = 0;
    r.ReadU32(uBalance);
    r.ReadU32(uRate);
    r.ReadU32(uLast);
    // The words are read into locals first, so a failed read leaves the account as it was.
    if (r.Failed())
        return false;
    if ((uRate & c_uPackedMark) == c_uPackedMark) {
        sm_fBalance = ClampBalance((f64)uBalance);
        sm_fRate = ValidRate((f32)(uRate & 0xFFFF) / 100.0f);
    } else {
        // The older form kept both as floats.
        sm_fBalance = ClampBalance((f64)FloatFromBits(uBalance));
        sm_fRate = ValidRate(FloatFromBits(uRate));
    }
    sm_uLastInterest = uLast;
    return true;
}

void CBank::DrawBalance(vyoPoint pt, i32 iFlags, vyoColor color, vyoFont* pFont, const char* szPrefix, i32 iValue)
{
    vyoGraphics* pGraphics = vyoGraphics::Instance();
    if (!pGraphics)
        return;
    if (!pFont)
        pFont = pGraphics->GetDefaultFont();
    if (!pFont)
        return;
    char szAmount[32];
    FormatAmount(szAmount, sizeof szAmount - 1, false, (iFlags & eDraw_Value) ? (f64)iValue : sm_fBalance);
    char szText[96] = "";
    if (szPrefix)
        StrCopy(szText, szPrefix);
    StrAppend(szText, szAmount);

    const bool bCoin = (iFlags & eDraw_Coin) != 0;
    i32 x = pt.x;
    // The text is drawn leftwards from x, so half its width moves x to its right end. The extra 16
    // is half of the 32 taken off below for the coin: text 60 wide ends at pt.x + 14.
    if (iFlags & eDraw_Centred)
        x += pFont->GetTextWidth(szText) / 2 + (bCoin ? 16 : 0);
    if (bCoin) {
        CImageManager* pImages = CImageManager::Instance();
        vyoImage* pCoin = pImages->GetImage(eImage_Coins);
        // The height is taken before the release, after which pCoin is no longer used.
        const i32 iIconHeight = pCoin ? pCoin->GetHeight() : 0;
        pImages->Release(eImage_Coins, false);
        pImages->DrawScaled(eImage_Coins, x - 28, pt.y + (pFont->GetTextHeight(szText) - iIconHeight) / 3, 100, 1.0f);
        x -= 32;
    }
    pGraphics->DrawTextRight(szText, x, pt.y, color, pFont);
}
