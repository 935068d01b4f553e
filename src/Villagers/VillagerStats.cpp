// The attribute block's own rules: clamping setters and adders, the
// sicknesses and the timed boosts. The slow dynamics that read the
// household and the world are in VillagerNeeds.cpp.
#include "Villagers/VillagerStats.h"
#include "Achievements/Achievement.h"
#include "Utils/StringIds.h"
#include "Utils/TextManager.h"
#include "core/vyoGameState.h"
#include "core/vyoRandom.h"
#include <algorithm>

namespace {

// Keeps a villager's attributes within their ranges and tracks sicknesses and boosts by the
// elapsed second at which they end. The adders work out a change, sum it without wrapping and pass
// it to the matching setter, which alone applies the limits. Sickness and boosts end differently:
// a sickness flag stays on past its time until something clears it, while a boost that has run out
// is dropped when the total is next asked for.
constexpr i32 c_iMoodLimit = 500;
constexpr i32 c_iSicknessBaseSeconds = 21600;
constexpr i32 c_iSicknessHours = 12;


// Adds without wrapping, so a huge amount saturates like any other.
i32 Plus(i32 a, i32 n)
{
    // The sum is made in 64 bits because two i32 values can overflow 32: 100 plus INT32_MAX gives
    // INT32_MAX, which the setters then cut to their own limit.
    const i64 s = (i64)a + n;
    return s > INT32_MAX ? INT32_MAX : (s < INT32_MIN ? INT32_MIN : (i32)s);
}

bool IsKind(i32 iKind) { return iKind >= 0 && iKind < eSickness_NumberOf; }

} // namespace

void CVillagerStats::Reset(i32 iAge)
{
    m_iPendingSeconds = 0;
    m_uAgeClock = vyoGameState::GetElapsedSeconds();
    // Starting the life step at the given age leaves no earlier age units to catch up on.
    m_iLifeStep = iAge;
    m_iHealth = 90;
    m_iCauseOfDeath = eCauseOfDeath_None;
    m_iPregnantSince = 0;
    m_iBabies = 0;
    m_iJumpHeight = 30;
    m_eLastPraised = 0;
    m_iPraiseStreak = 0;
    for (i32 k = 0; k < eSickness_NumberOf; ++k) {
        m_bSick[k] = false;
        m_uSickUntil[k] = 0;
    }
    m_bIllnessA = false;
    m_bIllnessB = false;
    for (i32 k = 0; k < VillagerStats_c_iNumBoosts; ++k) {
        m_ucBoost[k] = 0;
        m_uBoostUntil[k] = 0;
    }
}

void CVillagerStats::SetHealth(i32 iValue, i32 iCause)
{
    if (iValue <= 0) {
        m_iHealth = 0;
        m_iCauseOfDeath = iCause;
        return;
    }
    m_iHealth = iValue > 100 ? 100 : iValue;
    m_iCauseOfDeath = eCauseOfDeath_None;
}

void CVillagerStats::AddHealth(i32 n, i32 iCause)
{
    // The last points to either end come slowly: a frail villager loses
    // half, a nearly healthy one gains half and nothing from a single point.
    if (n < 0 && m_iHealth < 15)
        n /= 2;
    else if (n > 0 && m_iHealth >= 91)
        n = n == 1 ? 0 : n / 2;
    // Halving drops the fraction: at health 10 a loss of 5 takes 2 and leaves 8, and a loss of 1
    // takes nothing. At 95 a gain of 7 adds 3. The health before the change decides, so a loss
    // from exactly 15 counts in full.
    SetHealth(Plus(m_iHealth, n), iCause);
}

void CVillagerStats::SetEnergy(i32 iValue) { m_iEnergy = std::clamp(iValue, 1, 100); }

void CVillagerStats::AddEnergy(i32 n)
{
    // At energy 90 a gain of 5 adds 2 and makes 92; at exactly 10 or 80 the change is not halved.
    if ((n < 0 && m_iEnergy < 10) || (n > 0 && m_iEnergy > 80))
        n /= 2;
    SetEnergy(Plus(m_iEnergy, n));
}

void CVillagerStats::SetHappiness(i32 iValue) { m_iHappiness = std::clamp(iValue, 1, 100); }
void CVillagerStats::AddHappiness(i32 n) { SetHappiness(Plus(m_iHappiness, n)); }
void CVillagerStats::SetMood(i32 iValue) { m_iMood = std::clamp(iValue, -c_iMoodLimit, c_iMoodLimit); }
void CVillagerStats::AddMood(i32 n) { SetMood(Plus(m_iMood, n)); }
void CVillagerStats::SetHunger(i32 iValue) { m_iHunger = std::clamp(iValue, 1, 100); }

void CVillagerStats::AddHunger(i32 n)
{
    if (n < 0 && m_iHunger < 10)
        n /= 2;
    else if (n > 0 && m_iHunger > 80)
        n = n == 1 ? 0 : n / 2;
    SetHunger(Plus(m_iHunger, n));
}

void CVillagerStats::SetDirtiness(i32 iValue) { m_iDirtiness = std::clamp(iValue, 1, 100); }
void CVillagerStats::AddDirtiness(i32 n) { SetDirtiness(Plus(m_iDirtiness, n)); }
void CVillagerStats::SetBladder(i32 iValue) { m_iBladder = std::clamp(iValue, 1, 100); }
void CVillagerStats::AddBladder(i32 n) { SetBladder(Plus(m_iBladder, n)); }
void CVillagerStats::SetFertility(i32 iValue) { m_iFertility = std::clamp(iValue, 1, 100); }
void CVillagerStats::AddFertility(i32 n) { SetFertility(Plus(m_iFertility, n)); }
void CVillagerStats::SetWantsKids(i32 iValue) { m_iWantsKids = std::clamp(iValue, 1, 99); }

bool CVillagerStats::IsSick() const
{
    for (bool bSick : m_bSick)
        if (bSick)
            return true;
    return false;
}

i32 CVillagerStats::ContagiousKind() const
{
    if (!IsSick())
        return -1;
    constexpr i32 c_spreadOrder[] = {eSickness_SoreThroat, eSickness_Cough, eSickness_SkinRash, eSickness_Nose,
                                     eSickness_Stomach};
    // The order of the list decides between several sicknesses: with both a cough and a sore
    // throat, the sore throat is returned.
    for (i32 iKind : c_spreadOrder)
        if (m_bSick[iKind])
            return iKind;
    return -1;
}

i32 CVillagerStats::BoostTotal()
{
    const u32 uNow = vyoGameState::GetElapsedSeconds();
    i32 iTotal = 0;
    for (i32 k = 0; k < VillagerStats_c_iNumBoosts; ++k) {
        // A boost still counts during the second in which it ends. Clearing ended strengths is why
        // this method cannot be const.
        if (m_uBoostUntil[k] >= uNow)
            iTotal += m_ucBoost[k];
        else
            m_ucBoost[k] = 0;
    }
    return iTotal;
}

void CVillagerStats::CatchSickness(i32 iKind)
{
    if (!IsKind(iKind))
        return;
    // The draw gives 0 to 11 extra hours, so the longest case is 21600 + 39600 = 61200 seconds, or
    // 17 hours. Catching the same sickness again replaces the end time, which can also bring it
    // forward.
    const i32 iHours = RandomInt(c_iSicknessHours);
    m_bSick[iKind] = true;
    m_uSickUntil[iKind] = vyoGameState::GetElapsedSeconds() + (u32)c_iSicknessBaseSeconds + 3600u * (u32)iHours;
}

void CVillagerStats::Cure(i32 iKind)
{
    if (!IsKind(iKind))
        return;
    // This has to be tested before the flag and end time are cleared. A sickness the villager does
    // not have, or one whose time is up, earns no progress.
    if (m_bSick[iKind] && vyoGameState::GetElapsedSeconds() < m_uSickUntil[iKind])
        CAchievement::AddProgress(iKind == eSickness_Hiccups ? eAchievement_CuredHiccups : eAchievement_CuredSymptom, 1);
    m_bSick[iKind] = false;
    m_uSickUntil[iKind] = 0;
}

const char* CVillagerStats::WantsKidsText() const
{
    // Five answers, two tens of the wish each.
    const i32 iAnswer = std::clamp(m_iWantsKids / 10, 0, 9) / 2;
    return CTextManager::Instance()->GetString(eString_NoWay + iAnswer);
}
