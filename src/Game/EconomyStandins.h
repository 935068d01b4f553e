#pragma once
// Temporary: what the economy calls of parts of the game that are not built
// yet (sound bank, achievements, analytics, villagers, text manager, the
// game state's silent flag). Each call records what it was given so that
// tests can see it; the real owners replace these one by one.
#include "core/vyoTypes.h"

namespace EconomyStandins {

struct Record {
    i32 iSoundsPlayed = 0;
    i32 iLastSound = -1;
    i32 achievementProgress[100] = {};
    i32 iCoinsChangedCalls = 0;
    f64 fLastOldBalance = 0, fLastNewBalance = 0;
    i32 iBoostCalls = 0;
    i32 lastBoosts[8] = {};
    bool bSilent = false;
    char szDecimal[8] = ".";
};

Record& State();
void Reset();

void PlaySound(i32 iSound);
void AddAchievementProgress(i32 iAchievement, i32 n);
void CoinsChanged(f64 fOld, f64 fNew);
void GiveBoostToAll(i32 iKind);
bool IsSilent();
const char* DecimalText();

} // namespace EconomyStandins
