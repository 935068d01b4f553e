/*
 * Keeps one shared record of the calls made to it and answers queries from that same record.
 * Setters and counters write it, State gives direct access for reading results or planting
 * answers, and Reset puts it back to its defaults.
 */
#include "Game/Standins.h"
#include <cstring>

namespace Standins {

namespace {

Record g_record;

// The calls kept (the count goes on past the capacity).
i32 KeptCalls()
{
    const i32 iCapacity = (i32)vyoCountOf(g_record.calls);
    // Limits searches to filled entries: after 130 calls the count is 130, but only indexes 0 to
    // 127 may be read.
    return g_record.iNumCalls < iCapacity ? g_record.iNumCalls : iCapacity;
}

} // namespace

Record& State() { return g_record; }
// Assigning a new Record restores the member defaults, some of which are not zero, such as -1 for
// the last sound.
void Reset() { g_record = Record(); }

// The pointer is stored, not the text, so the name must outlive the record.
void Called(const char* szName)
{
    if (g_record.iNumCalls < (i32)vyoCountOf(g_record.calls))
        g_record.calls[g_record.iNumCalls] = szName;
    ++g_record.iNumCalls;
}

// Names are compared by text. A call first made after the table filled up is not found and gives
// -1.
i32 CallIndex(const char* szName)
{
    for (i32 i = 0; i < KeptCalls(); ++i)
        if (std::strcmp(g_record.calls[i], szName) == 0)
            return i;
    return -1;
}

i32 CallCount(const char* szName)
{
    i32 n = 0;
    for (i32 i = 0; i < KeptCalls(); ++i)
        if (std::strcmp(g_record.calls[i], szName) == 0)
            ++n;
    return n;
}

void SetMusicVolume(f32 fVolume) { g_record.fMusicVolume = fVolume; }
void SetEffectVolume(f32 fVolume) { g_record.fEffectVolume = fVolume; }

void PlaySound(i32 iSound)
{
    ++g_record.iSoundsPlayed;
    g_record.iLastSound = iSound;
}

// An index outside the table is ignored; n is added as given, so a negative one lowers the
// progress.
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

// The first eight kinds are kept in call order; later calls raise the count alone.
void GiveBoostToAll(i32 iKind)
{
    if (g_record.iBoostCalls < (i32)vyoCountOf(g_record.lastBoosts))
        g_record.lastBoosts[g_record.iBoostCalls] = iKind;
    ++g_record.iBoostCalls;
}


const char* VillagerName(i32) { return ""; }
void AgeAll() { ++g_record.iAgeAllCalls; }
void LifeStep() { ++g_record.iLifeStepCalls; }
i32 FamilySize() { return g_record.iFamilySize; }
i32 RandomMovedOutMember() { return g_record.iMovedOutMember; }
void PlaceAll() { ++g_record.iPlaceAllCalls; }
i32 FamilyTreeGenerations() { return g_record.iTreeGenerations; }

// The range is tested before the table is read, so an unknown item counts as not owned.
bool IsOwned(i32 iItem)
{
    return iItem >= 0 && iItem < (i32)vyoCountOf(g_record.ownedItems) && g_record.ownedItems[iItem];
}

void ResetFamilyNews() { ++g_record.iNewsResets; }

void AddNews(i32 iKind, i32, const char*)
{
    ++g_record.iNewsAdded;
    g_record.iLastNewsKind = iKind;
}

void ShowLifeEventMessage(i32, const char*, const char*) { ++g_record.iLifeMessagesShown; }

void PlayMusicTrack(i32 iTrack) { g_record.iLastMusicTrack = iTrack; }
void SaveAnalyticsEvents() { ++g_record.iAnalyticsSaves; }

void AddFurnitureToInventory(i32 iItem)
{
    ++g_record.iFurnitureAdded;
    g_record.iLastFurnitureItem = iItem;
}

bool LoadFurniture() { return true; }

} // namespace Standins
