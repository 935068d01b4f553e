/*
 * Keeps one record in memory that the recording functions write and that callers read or preset
 * through State(). Nothing clears it between uses except Reset(), which puts the defaults back.
 */
#include "Game/EconomyStandins.h"

namespace EconomyStandins {

namespace {
Record g_record;
}

Record& State() { return g_record; }
void Reset() { g_record = Record(); }

void PlaySound(i32 iSound)
{
    ++g_record.iSoundsPlayed;
    g_record.iLastSound = iSound;
}

void AddAchievementProgress(i32 iAchievement, i32 n)
{
    if (iAchievement >= 0 && iAchievement < (i32)vyoCountOf(g_record.achievementProgress))
        g_record.achievementProgress[iAchievement] += n;
}

void CoinsChanged(f64 fOld, f64 fNew)
{
    ++g_record.iCoinsChangedCalls;
    g_record.fLastOldBalance = fOld;
    g_record.fLastNewBalance = fNew;
}

void GiveBoostToAll(i32 iKind)
{
    // The count runs on past the array: a ninth call raises it to 9 but stores no kind.
    if (g_record.iBoostCalls < (i32)vyoCountOf(g_record.lastBoosts))
        g_record.lastBoosts[g_record.iBoostCalls] = iKind;
    ++g_record.iBoostCalls;
}

bool IsSilent() { return g_record.bSilent; }
const char* DecimalText() { return g_record.szDecimal; }

} // namespace EconomyStandins
