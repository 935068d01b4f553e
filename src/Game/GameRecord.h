#pragma once
// The layout of the two saved records: the game record (save slot 1, its
// backup slot 21) and the settings record (slot 0). Fields that this file
// owns are plain structs described by field tables; every other part of the
// game record belongs to the owner named in the block table.
#include "core/vyoRecord.h"
#include "core/vyoTypes.h"

constexpr u32 GameRecord_c_uSize = 154388;
constexpr u32 SettingsRecord_c_uSize = 272;
// The shortest settings payload an older version wrote.
constexpr u32 SettingsRecord_c_uMinSize = 152;
constexpr i32 GameRecord_c_iNumFlags = 22;
constexpr i32 GameRecord_c_iFamilyNameMax = 20;
constexpr i32 GameRecord_c_iMark = 999;
constexpr i32 Settings_c_iNumPlayers = 5;
constexpr i32 Settings_c_iNameSize = 21;

// Offsets of the sub-blocks in the game record.
enum eGameRecordOffset : u32 {
    eRecord_Flags = 0,
    eRecord_Achievements = 352,
    eRecord_Collectables = 3868,
    eRecord_FamilyNews = 6020,
    eRecord_FamilyTree = 6200,
    eRecord_Food = 58284,
    eRecord_Furniture = 58300,
    eRecord_Statistics = 91072,
    eRecord_Clock = 91124,
    eRecord_Inventory = 91144,
    eRecord_Bank = 92336,
    eRecord_RoomUpgrades = 92348,
    eRecord_ItemBar = 92360,
    eRecord_TutorialTips = 92424,
    eRecord_Pets = 94156,
    eRecord_Villagers = 94876,
    eRecord_GameWide = 154276,
};

enum eGameFlag {
    eGameFlag_Trash = 2,
    eGameFlag_Ball = 3,
    eGameFlag_RoutineMarkB = 4,
    eGameFlag_RoutineMarkA = 5,
    eGameFlag_AntiSpam = 6,
    eGameFlag_FirstMilestone = 8,
    eGameFlag_LastMilestone = 19,
    eGameFlag_StepCounter = 20,
};

struct GameFlag {
    i32 value;
    u8 set;
    u8 pad[3];
    i32 a;
    i32 b;
};

// The game-wide fields at the end of the game record.
struct GameWideFields {
    i32 babyIds[3];
    char familyName[24];
    i32 unused0;
    i32 recordMark;
    u32 nextIslandEvent;
    u32 nextBabyTime;
    u32 nextDateTime;
    i32 dateCount;
    u32 nextFamilyEmail;
    u32 nextRelativeEmail;
    u32 lastCatchUp;
    u32 maidVisit;
    u32 gardenerVisit;
    u32 routineStreakStart;
    u8 routineStreakReached;
    u8 firstEmailShown;
    u8 musicSwitches[5];
    u8 pad0;
    f32 effectsVolume;
    f32 musicVolume;
    f32 storyVolume;
    i32 gameSpeed;
    u8 dayNightSwap;
    u8 reserved;
    u8 pad1[2]; // never restored from a file
};

struct SettingsRecord {
    i32 currentSlot;
    i32 zero4;
    u8 initialised;
    u8 fullScreen;
    u8 pad10[2];
    i32 zero12;
    i32 minutesPlayed;
    i32 nextPromptMinute;
    char playerNames[Settings_c_iNumPlayers][Settings_c_iNameSize];
    u8 savedGameFound;
    u8 zero130[3];
    u8 zero133;
    u8 pad134[2];
    i32 mark;
    u8 freshGame;
    u8 pad141[3];
    u32 createdTime;
    u32 createdTimeAgain;
    u8 rewardConfirmed;
    u8 pad153[7];
    // The play clock and the interstitial pacing keep their state here, so
    // that it survives a restart; each owner reads and writes its own fields.
    u32 playTimeTotal; // seconds of play
    u32 lastRewardedVideo; // play second of the last rewarded video, 0 none
    u32 lastInterstitial; // play second of the last interstitial, 0 none
    i64 firstPlayTime; // wall clock when the pacing first ran
    u32 interstitialDay; // UTC day number of interstitialsToday
    i32 interstitialsToday;
    u32 wallClockTotal; // wall-clock seconds since the first run, closed time included
    u8 pad192[4];
    i64 lastWallClockMark; // wall clock of the last count, 0 none
    // A rewarded-video limit that is not in force: a new game clears the
    // count and the session count, going to the background the latter.
    i32 rewardLimitDay;
    i32 rewardLimitCount;
    i32 rewardLimitSessionCount;
    u8 reserved[56];
};

extern const vyoRecordField GameFlag_c_fields[];
extern const size_t GameFlag_c_uNumFields;
extern const vyoRecordField GameWide_c_fields[];
extern const size_t GameWide_c_uNumFields;
extern const vyoRecordField Settings_c_fields[];
extern const size_t Settings_c_uNumFields;

// The 352 bytes of flag records.
bool WriteGameFlags(const GameFlag* pFlags, u8* pOut);
bool ReadGameFlags(GameFlag* pFlags, const u8* pIn);
// Refuses flag records the game cannot have written: a "set" byte that is
// not 0 or 1, a trash count, routine hour or step count below 0.
bool CheckGameFlags(const u8* pIn);
// The 112 game-wide bytes. Reading keeps the trailing padding of pWide and
// terminates the family name within its 20 characters.
bool WriteGameWide(const GameWideFields& wide, u8* pOut);
bool ReadGameWide(GameWideFields& wide, const u8* pIn);
// Refuses game-wide bytes the game cannot have written: baby ids that are
// no household slot, a family name without its end, flags that are not 0
// or 1, a record mark from after this version, a game speed that is no
// speed (paused or not). Volumes out of range are repaired, not refused.
bool CheckGameWide(const u8* pIn);
bool WriteSettings(const SettingsRecord& settings, u8* pOut);
// A payload of 152 to 272 bytes; what it lacks reads as zero. Names are
// terminated and the current slot is 0 or 1.
bool ReadSettings(SettingsRecord& settings, const u8* pIn, u32 uLength);
