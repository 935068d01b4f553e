#pragma once
// Temporary: what the game state and the economy call of parts of the game
// that are not built yet (sound bank, achievements, analytics, villagers,
// inventory, family news, text manager, status line). Each call records what
// it was given so that tests can see it; the real owners replace these one
// by one.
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
    char szDecimal[8] = ".";
    i32 iNewsResets = 0;
    i32 iNewsAdded = 0;
    i32 iLastNewsKind = 0;
    i32 iStatusShown = 0;
    i32 iLastStatusString = 0;
    i32 iAgeAllCalls = 0;
    i32 iLifeStepCalls = 0;
    i32 iFamilySize = 0;
    i32 iMovedOutMember = -1;
    i32 iPlaceAllCalls = 0;
    i32 iLifeMessagesShown = 0;
    bool ownedItems[746] = {};
    i32 iCameraX = 0, iCameraY = 0;
    i32 iMapReloads = 0;
    i32 iTerrainReplacements = 0;
    i32 lastReplacement[6] = {};
    i32 iLastMusicTrack = -1;
    i32 iAnalyticsSaves = 0;
    i32 iFurnitureAdded = 0;
    i32 iLastFurnitureItem = 0;
};

Record& State();
void Reset();

void PlaySound(i32 iSound);
void AddAchievementProgress(i32 iAchievement, i32 n);
void CoinsChanged(f64 fOld, f64 fNew);
void GiveBoostToAll(i32 iKind);
const char* DecimalText();
// Villagers.
const char* VillagerName(i32 iVillager);
void AgeAll();
void LifeStep();
i32 FamilySize();
i32 RandomMovedOutMember();
void PlaceAll();
// Inventory.
bool IsOwned(i32 iItem);
// Family news and messages.
void ResetFamilyNews();
void AddNews(i32 iKind, i32 iVillager, const char* szName);
void ShowLifeEventMessage(i32 iType, const char* szFirst, const char* szSecond);
void ShowStatusString(i32 iString);
// House, camera, music, analytics, furniture.
void SetCamera(i32 x, i32 y);
void ReloadContentMap();
void ReplaceTerrain(i32 iFrom, i32 iTo, bool bBlocking, bool bClearRoom, i32 iRoom, i32 iObject);
void PlayMusicTrack(i32 iTrack);
void SaveAnalyticsEvents();
void AddFurnitureToInventory(i32 iItem);
bool LoadFurniture();

} // namespace Standins
