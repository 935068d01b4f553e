#pragma once
// Temporary: what the game state and the economy call of parts of the game
// that are not built yet (sound bank, achievements, analytics, villagers,
// inventory, family news, text manager, scenes to come). Each call records what
// it was given so that tests can see it; the real owners replace these one
// by one. Calls that only need to happen (loading, releasing, the outside
// clients) are kept by name, in order, through Called.
#include "core/vyoTypes.h"

namespace Standins {

struct Record {
    i32 iSoundsPlayed = 0;
    i32 iLastSound = -1;
    i32 achievementProgress[100] = {};
    i32 iCoinsChangedCalls = 0;
    f64 fLastOldBalance = 0, fLastNewBalance = 0;
    i32 iBoostCalls = 0;
    i32 lastBoosts[8] = {};
    i32 iNewsResets = 0;
    i32 iNewsAdded = 0;
    i32 iLastNewsKind = 0;
    i32 iAgeAllCalls = 0;
    i32 iLifeStepCalls = 0;
    i32 iFamilySize = 0;
    i32 iMovedOutMember = -1;
    i32 iPlaceAllCalls = 0;
    // Until the family tree exists nothing can start a generation, so a
    // loaded family counts as one that has its tree (a family without one
    // would lose its coins on every load).
    i32 iTreeGenerations = 1;
    i32 iLifeMessagesShown = 0;
    bool ownedItems[746] = {};
    i32 iLastMusicTrack = -1;
    i32 iAnalyticsSaves = 0;
    i32 iFurnitureAdded = 0;
    i32 iLastFurnitureItem = 0;
    f32 fMusicVolume = -1, fEffectVolume = -1;
    // Names of the calls made through Called, oldest first; the count goes
    // on past the capacity.
    const char* calls[128] = {};
    i32 iNumCalls = 0;
};

Record& State();
void Reset();

// Records a call by name (a string literal) for the parts that only need it
// made: loading and releasing data, the outside clients, scenes to come.
void Called(const char* szName);
// How often a call was recorded, and the position of its first record (-1
// when never).
i32 CallCount(const char* szName);
i32 CallIndex(const char* szName);
// Music player and sound bank.
void SetMusicVolume(f32 fVolume);
void SetEffectVolume(f32 fVolume);

void PlaySound(i32 iSound);
void AddAchievementProgress(i32 iAchievement, i32 n);
void CoinsChanged(f64 fOld, f64 fNew);
void GiveBoostToAll(i32 iKind);
// Villagers.
const char* VillagerName(i32 iVillager);
void AgeAll();
void LifeStep();
i32 FamilySize();
i32 RandomMovedOutMember();
void PlaceAll();
// Family tree.
i32 FamilyTreeGenerations();
// Inventory.
bool IsOwned(i32 iItem);
// Family news and messages.
void ResetFamilyNews();
void AddNews(i32 iKind, i32 iVillager, const char* szName);
void ShowLifeEventMessage(i32 iType, const char* szFirst, const char* szSecond);
// Music, analytics, furniture.
void PlayMusicTrack(i32 iTrack);
void SaveAnalyticsEvents();
void AddFurnitureToInventory(i32 iItem);
bool LoadFurniture();

} // namespace Standins
