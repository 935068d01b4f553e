/*
 * Holds the single game state and moves it between memory and the save slots: slot 0 is the
 * settings, other slots are game records. A load reads a file into a shared scratch buffer, checks
 * all its parts and then commits them; a save gathers the blocks in the same buffer and writes it.
 * At start-up LoadStartupGame prepares the settings and looks for a saved game, then
 * LoadOrStartGame decides what is played. While the game runs, CheckAutoSave calls SaveAll every
 * two minutes or so.
 */
#include "Game/theGameState.h"
#include "Events/EmailNews.h"
#include "Game/Bank.h"
#include "Game/FoodSupply.h"
#include "Game/GameClock.h"
#include "Game/GameOwners.h"
#include "Game/GameStats.h"
#include "Game/HouseLink.h"
#include "Game/RecordBlocks.h"
#include "Game/SaveNotice.h"
#include "Inventory/FurnitureManager.h"
#include "Inventory/Inventory.h"
#include "Inventory/ItemIds.h"
#include "Utils/AnalyticsManager.h"
#include "Utils/PlayClock.h"
#include "Utils/MusicPlayer.h"
#include "Utils/SoundIds.h"
#include "Utils/StringIds.h"
#include "Utils/TextManager.h"
#include "Utils/StatusLine.h"
#include "core/vyoAssert.h"
#include "Villagers/Behaviors.h"
#include "Villagers/FamilyTree.h"
#include "Villagers/VillagerManager.h"
#include "core/vyoIni.h"
#include "core/vyoLog.h"
#include "core/vyoRandom.h"
#include "core/vyoSaveFile.h"
#include "core/vyoString.h"
#include "core/vyoTime.h"
#include <cstring>

theGameState* theGameState::sm_pGame = nullptr;
bool theGameState::sm_bSilent = false;

namespace {

constexpr u32 c_uAutosaveMs = 120000;
// The last slot for which ReadGameFile looks for a backup itself; a higher slot has no further
// fall-back.
constexpr i32 c_iBackupFromSlot = 19;

// The record is large: one scratch copy for reading and writing files.
u8 g_scratch[GameRecord_c_uSize];

struct HouseExpansion {
    i32 iItem, iFrom, iTo, iRoom, iObject;
};
// Owned expansion items open their part of the house, in this order.
constexpr HouseExpansion c_expansions[] = {
    {eItem_ExpansionLivingroom1, 11, 7, 56, 52},
    {eItem_ExpansionLivingroom2, 12, 7, 57, 48},
    {eItem_ExpansionBedroom1, 15, 7, 53, 49},
    {eItem_ExpansionDiningroom, 9, 7, 54, 53},
    {eItem_ExpansionAux1, 10, 7, 52, 108},
    {eItem_ExpansionBedroom2, 14, 7, 59, 105},
    {eItem_ExpansionLaundry, 8, 7, 55, 107},
    {eItem_ExpansionDeck, 16, 6, 61, 51},
    {eItem_ExpansionReardeck, 17, 6, 62, 109},
    {eItem_ExpansionBathroom2, 13, 7, 58, 106},
};

// The name a player slot has before anyone played in it.
const char* NewPlayerName() { return CTextManager::Instance()->GetString(eString_NewPlayer); }

// Each byte is widened before its shift, so a high top byte cannot overflow a signed int. The
// bytes 10 27 00 00 in hex give 10000.
u32 ReadU32At(const u8* p)
{
    return (u32)p[0] | ((u32)p[1] << 8) | ((u32)p[2] << 16) | ((u32)p[3] << 24);
}

// A first statistics word of zero means that the record holds no game, whatever its other blocks
// contain.
bool HoldsGameInProgress(const u8* pRecord) { return ReadU32At(pRecord + eRecord_Statistics) != 0; }

// The slot the game in memory was last loaded from (-1: none since the
// start was decided), so that the log can say which game this run plays.
i32 g_iLoadedFromSlot = -1;

// bFresh matters only when no slot was loaded: it tells a player without a saved game from one
// whose saved game failed.
void LogStartingGame(bool bFresh)
{
    if (g_iLoadedFromSlot >= 0)
        vyoLog::Instance()->Write("Saved game loaded from slot %d", g_iLoadedFromSlot);
    else
        vyoLog::Instance()->Write(bFresh ? "No saved game: a new game begins"
                                         : "The saved game could not be loaded: a new game begins");
}

void LogAutosave(bool bSaved, i32 iGameSlot)
{
    if (!bSaved)
        vyoLog::Instance()->Write("Autosave failed");
    else if (iGameSlot != 0)
        vyoLog::Instance()->Write("Autosave: game written to slot %d", iGameSlot);
    else
        vyoLog::Instance()->Write("Autosave: settings written, no game in progress");
}

bool IsSpot(i32 iSpot) { return iSpot >= 0 && iSpot < GameState_c_iNumReservations; }

// Why the last game slot that was tried did not load, for the line that
// tells of the fall-back to its backup; that line is written once a run.
char g_szWhyNotLoaded[160];
bool g_bFallbackTold = false;

// Keeps the latest reason alone, overwriting the one before. The format must take exactly one
// string.
void NoteWhyNotLoaded(const char* szFormat, const char* szWhat)
{
    StrFormat(g_szWhyNotLoaded, sizeof g_szWhyNotLoaded, szFormat, szWhat);
}

void TellFallback(i32 iSlot, i32 iBackup)
{
    if (g_bFallbackTold)
        return;
    g_bFallbackTold = true;
    vyoLog::Instance()->Write("The game was loaded from the backup, save slot %d: save slot %d %s", iBackup, iSlot, g_szWhyNotLoaded);
}

// A game slot, or else its backup; a game found there says so.
bool LoadGameOrBackup(theGameState& state, i32 iSlot)
{
    if (state.Load(iSlot))
        return true;
    const i32 iBackup = iSlot + vyoGameState::c_iBackupSlotOffset;
    if (!state.Load(iBackup))
        return false;
    TellFallback(iSlot, iBackup);
    return true;
}

} // namespace

// A condition that only a programming error breaks: a debug build stops on
// it, naming the function, file and condition; a release build lets the
// caller give its safe answer.
#ifdef NDEBUG
#define GAMESTATE_CHECK(cond) (cond)
#else
// The comma makes the expression false after the report, so the macro can stand inside a condition
// in both builds.
#define GAMESTATE_CHECK(cond) ((cond) || (vyoAssertFailed(__func__, __FILE__, __LINE__, #cond), false))
#endif

// The pointer is set after the constructor returns, so nothing that the constructor calls may come
// back through Instance: that would start building a second state.
theGameState* theGameState::Instance()
{
    if (!sm_pGame)
        sm_pGame = new theGameState();
    return sm_pGame;
}

void theGameState::Destroy()
{
    delete sm_pGame;
    sm_pGame = nullptr;
}

theGameState::theGameState()
{
    for (GameFlag& f : m_flags)
        f = GameFlag{};
    m_ints[eInt_Scene] = eScene_Loading;
    m_ints[eInt_SelectedVillager] = -1;
    GameOwners::ClearUnsavedAll();
    HouseLink::InstallGameState();
    HouseLink::PutCamera(vyoPoint(500, 500));
    m_uNextAutosaveTick = GetTickMs() + c_uAutosaveMs;
    g_bFallbackTold = false;
    CSaveNotice::Reset();
    SetRecordDefaults();
    // Settings are available as soon as the object exists; a game record is not loaded here.
    if (!Load(0))
        ResetSettings();
}

theGameState::~theGameState()
{
    // Another instance's pointer is left alone when this one ends.
    if (sm_pGame == this)
        sm_pGame = nullptr;
    HouseLink::RemoveGameState();
}

// Sets only the sound switches, volumes and speed. NewGame does not assign these itself, so a
// caller that wants them at their defaults calls both.
void theGameState::SetRecordDefaults()
{
    std::memset(m_wide.musicSwitches, 1, sizeof m_wide.musicSwitches);
    m_wide.effectsVolume = 0.5f;
    m_wide.musicVolume = 0.5f;
    m_wide.storyVolume = 1.0f;
    m_wide.gameSpeed = CGameClock::c_iNormalSpeed;
}

// The old id must be saved before it is overwritten, since theGame deactivates the previous scene
// by it. Switching to the current scene makes both ids equal, and then nothing is deactivated.
void theGameState::SwitchScene(eScene eId)
{
    m_ints[eInt_PreviousScene] = m_ints[eInt_Scene];
    m_ints[eInt_Scene] = eId;
}

i32 theGameState::GetReservation(i32 iSpot) const
{
    // The reservations share m_ints with values such as the current scene, so a spot outside their
    // range must not be used as an index.
    if (!GAMESTATE_CHECK(IsSpot(iSpot)))
        return -1;
    return m_ints[iSpot];
}

void theGameState::SetReservation(i32 iSpot, i32 iVillager)
{
    if (GAMESTATE_CHECK(IsSpot(iSpot)))
        m_ints[iSpot] = iVillager;
}

// A spot out of range gives false even for villager -1, although GetReservation answers -1 for
// such a spot.
bool theGameState::IsReservedBy(i32 iSpot, i32 iVillager) const
{
    return GAMESTATE_CHECK(IsSpot(iSpot)) && m_ints[iSpot] == iVillager;
}

void theGameState::SetWideScreen() { m_iScreenWidth = 1066; }

void theGameState::ResetSettings()
{
    SettingsRecord& s = m_settings;
    s.currentSlot = 0;
    s.zero4 = 0;
    s.fullScreen = (ReadIniInt("FullScreen", 0, "vyo.ini") != 0 || ReadIniInt("ForceFullScreen", 0, "vyo.ini") != 0) ? 1 : 0;
    s.initialised = 1;
    std::memset(s.playerNames, 0, sizeof s.playerNames);
    s.minutesPlayed = 0;
    s.nextPromptMinute = 0;
    s.zero12 = 0;
    s.savedGameFound = 0;
    std::memset(s.zero130, 0, sizeof s.zero130);
    s.zero133 = 0;
    s.mark = GameRecord_c_iMark;
    s.freshGame = 0;
    s.createdTime = s.createdTimeAgain = (u32)GetUnixTime();
}

bool theGameState::LoadSettings()
{
    static u8 s_buffer[SettingsRecord_c_uSize];
    // The buffer is static and keeps the last load's bytes; clearing it leaves zeros behind a file
    // shorter than the full size.
    std::memset(s_buffer, 0, sizeof s_buffer);
    if (!ReadSaveFileRange(s_buffer, SettingsRecord_c_uMinSize, SettingsRecord_c_uSize, 0))
        return false;
    if (!ReadSettings(m_settings, s_buffer, GetLastSaveLength()))
        return false;
    // ForceFullScreen wins when both keys are set; with neither, the stored choice stands.
    if (ReadIniInt("ForceFullScreen", 0, "vyo.ini") != 0)
        m_settings.fullScreen = 1;
    else if (ReadIniInt("ForceWindowed", 0, "vyo.ini") != 0)
        m_settings.fullScreen = 0;
    return true;
}

bool theGameState::Load(i32 iSlot)
{
    return iSlot == 0 ? LoadSettings() : LoadGame(iSlot);
}

// Returns the slot whose bytes are now in pScratch, which may be the backup's, or -1. A file that
// cannot be read returns at once, without a try at the backup; LoadGameOrBackup makes that try.
i32 theGameState::ReadGameFile(u8* pScratch, i32 iSlot)
{
    if (!ReadSaveFile(pScratch, GameRecord_c_uSize, iSlot)) {
        NoteWhyNotLoaded("%s", vyoSaveFile::DescribeResult(vyoSaveFile::LastReadResult()));
        return -1;
    }
    if (HoldsGameInProgress(pScratch))
        return iSlot;
    // A file without a game in progress falls back to its backup; it must
    // not become the backup itself at the next save.
    NoteWhyNotLoaded("%s", "holds no game in progress");
    MarkSlotUnusable(iSlot);
    if (iSlot > c_iBackupFromSlot)
        return -1;
    const i32 iBackup = iSlot + c_iBackupSlotOffset;
    // This read overwrites the first file's bytes, so after a failure the scratch must not be
    // used.
    if (!ReadSaveFile(pScratch, GameRecord_c_uSize, iBackup) || !HoldsGameInProgress(pScratch))
        return -1;
    return iBackup;
}

// Returns the name of the first part that fails its check, for the log, or null when the whole
// record is accepted.
const char* theGameState::RefusedPart(const u8* pRecord)
{
    for (i32 i = 0; i < eBlock_NumberOf; ++i) {
        const RecordBlock& b = GetRecordBlock((eRecordBlock)i);
        if (!b.Check(pRecord + b.uOffset))
            return b.szName;
    }
    if (!CheckGameFlags(pRecord + eRecord_Flags))
        return "flags";
    return CheckGameWide(pRecord + eRecord_GameWide) ? nullptr : "game-wide";
}

bool theGameState::LoadGame(i32 iSlot)
{
    u8* pScratch = g_scratch;
    // Taken before the read, which may mark the slot, so that the refusal is logged once and not
    // at each new try.
    const bool bToldBefore = IsSlotUnusable(iSlot);
    const i32 iFrom = ReadGameFile(pScratch, iSlot);
    if (iFrom < 0) {
        if (!bToldBefore && IsSlotUnusable(iSlot))
            vyoLog::Instance()->Write("Save slot %d holds no game that can be loaded: it %s", iSlot, g_szWhyNotLoaded);
        return false;
    }
    // Every block is checked before anything changes, so a bad block leaves
    // the game in memory as it was instead of half of two games. The file
    // stays where it is; the callers try the backup.
    if (const char* szPart = RefusedPart(pScratch)) {
        if (!IsSlotUnusable(iFrom))
            vyoLog::Instance()->Write("Save slot %d: the %s block is damaged; the game is not loaded", iFrom, szPart);
        NoteWhyNotLoaded("has a damaged %s block", szPart);
        // The slot actually read is marked, which may be the backup. This has to follow the test
        // above, or the damage would never be logged.
        MarkSlotUnusable(iFrom);
        return false;
    }
    if (iFrom != iSlot)
        TellFallback(iSlot, iFrom);
    CommitGameRecord(pScratch);
    g_iLoadedFromSlot = iFrom;
    // The tree can be judged only now, after the commit has loaded it.
    if (CFamilyTree::GenerationCount() == 0)
        return LoadFamilyWithoutTree();
    return true;
}

// The bytes are expected to have passed RefusedPart, as nothing here can fail or be undone. They
// lie in the shared scratch, so no block's Load may save or load a game meanwhile.
void theGameState::CommitGameRecord(const u8* pScratch)
{
    ReadGameFlags(m_flags, pScratch + eRecord_Flags);
    ReadGameWide(m_wide, pScratch + eRecord_GameWide);
    for (eRecordBlock eBlock : RecordBlocks_c_loadOrder) {
        const RecordBlock& b = GetRecordBlock(eBlock);
        b.Load(pScratch + b.uOffset);
    }
    // Needs the inventory in place, since ownership decides which parts open. The furniture is
    // loaded after it, onto the changed terrain.
    ApplyHouseExpansions();
    const RecordBlock& furniture = GetRecordBlock(eBlock_Furniture);
    furniture.Load(pScratch + furniture.uOffset);
    CFoodSupply::CheckDailyDelivery();
    CVillagerManager::PlaceAll();
    // recordMark still holds the file's value here. Records with a lower mark start with the
    // e-mail news reset; SaveGameRecord writes the current mark, so the next load keeps it.
    if (m_wide.recordMark < GameRecord_c_iMark)
        CEmailNews::Reset();
}

void theGameState::ApplyHouseExpansions()
{
    for (const HouseExpansion& e : c_expansions)
        if (CInventory::IsOwned(e.iItem))
            HouseLink::ReplaceTerrain(e.iFrom, e.iTo, false, true, e.iRoom, e.iObject);
}

bool theGameState::LoadFamilyWithoutTree()
{
    // A saved family without a tree: it starts its first generation (with
    // the villagers, once they exist) and gets starting money.
    i32 iCoins = RandomInt(140);
    // RandomInt(140) gives 0 to 139, so the family starts with 50 to 189 coins.
    CBank::SetBalance(50 + iCoins);
    u32 uNow = CGameClock::Now();
    m_wide.nextDateTime = uNow + 180;
    // A visit of 0 stays unset and a future one is kept. An overdue one moves to 180 to 779
    // seconds from now; the gardener's moves to 300 to 899.
    if (m_wide.maidVisit != 0 && m_wide.maidVisit < uNow) {
        i32 iDelay = RandomInt(600);
        m_wide.maidVisit = uNow + 180 + (u32)iDelay;
    }
    if (m_wide.gardenerVisit != 0 && m_wide.gardenerVisit < uNow) {
        i32 iDelay = RandomInt(600);
        m_wide.gardenerVisit = uNow + 300 + (u32)iDelay;
    }
    return true;
}

bool theGameState::Save(i32 iSlot)
{
    if (iSlot == 0) {
        static u8 s_buffer[SettingsRecord_c_uSize];
        // Settings that cannot be packed return false without a report, because no write was
        // tried.
        if (!WriteSettings(m_settings, s_buffer))
            return false;
        const bool bSaved = WriteSaveFile(s_buffer, SettingsRecord_c_uSize, 0);
        // While a game slot is in use, a good settings write does not end a run of failures; the
        // game record has to succeed for that.
        CSaveNotice::Report(bSaved, m_settings.currentSlot == 0);
        return bSaved;
    }
    return SaveGameRecord(iSlot);
}

bool theGameState::SaveGameRecord(i32 iSlot)
{
    u8* pScratch = g_scratch;
    // The buffer may still hold the last record loaded or saved; clearing it keeps those bytes out
    // of gaps that no block fills.
    std::memset(pScratch, 0, GameRecord_c_uSize);
    for (eRecordBlock eBlock : RecordBlocks_c_saveOrder) {
        const RecordBlock& b = GetRecordBlock(eBlock);
        b.Save(pScratch + b.uOffset);
    }
    // Tested after the blocks are gathered, since it reads the statistics from the buffer. Without
    // a game in progress nothing is written, so the slot's file stays as it was.
    if (!HoldsGameInProgress(pScratch))
        return false;
    // Set before the game-wide part is packed, so that the mark reaches the file.
    m_wide.recordMark = GameRecord_c_iMark;
    WriteGameFlags(m_flags, pScratch + eRecord_Flags);
    WriteGameWide(m_wide, pScratch + eRecord_GameWide);
    const bool bSaved = WriteSaveFile(pScratch, GameRecord_c_uSize, iSlot);
    CSaveNotice::Report(bSaved, true);
    // A good save lets a later fall-back to a backup be logged again.
    if (bSaved)
        g_bFallbackTold = false;
    return bSaved;
}

// Clears the state that belongs to a running session. The flags up to and including the step
// counter are emptied, and the trash flag is named separately.
void theGameState::ResetUnsaved()
{
    m_flags[eGameFlag_Trash].value = 0;
    m_flags[eGameFlag_Trash].set = 0;
    sm_bSilent = false;
    GameOwners::ClearUnsavedAll();
    CBehaviors::ClearReservations();
    for (i32 i = 0; i <= eGameFlag_StepCounter; ++i) {
        m_flags[i].value = 0;
        m_flags[i].set = 0;
    }
}

// Resets memory without writing a file. It also serves as the clean base before a load, so it runs
// even when a saved game follows.
void theGameState::NewGame()
{
    m_ints[eInt_NewGame] = 1;
    m_wide.familyName[0] = '\0';
    m_wide.unused0 = 0;
    CGameClock::Init(m_wide.gameSpeed);
    // The clock block is skipped because the clock was just started at the stored speed.
    for (i32 i = 0; i < eBlock_NumberOf; ++i)
        if (i != eBlock_Clock)
            GetRecordBlock((eRecordBlock)i).Reset();
    HouseLink::ReloadContentMap();
    m_wide.recordMark = GameRecord_c_iMark;
    HouseLink::ResetCamera(vyoPoint(1650, 1500));
    ResetUnsaved();

    for (i32& id : m_wide.babyIds)
        id = -1;
    // Two time bases are used here: the island event is 900 seconds ahead on the game clock, the
    // family e-mail 420 on the elapsed seconds.
    m_wide.nextIslandEvent = CGameClock::Now() + 900;
    m_wide.dateCount = 0;
    m_wide.nextBabyTime = 0;
    m_wide.nextDateTime = 0;
    m_wide.firstEmailShown = 0;
    m_wide.nextFamilyEmail = GetElapsedSeconds() + 420;
    m_wide.nextRelativeEmail = 0;
    m_wide.routineStreakReached = 0;
    m_wide.dayNightSwap = 0;
    m_wide.reserved = 0;

    // Comes after the block resets, so that they cannot take the couch away again.
    CFurnitureManager::AddToInventory(eItem_CouchTrashedBeigeStd);
    m_wide.maidVisit = 0;
    m_wide.gardenerVisit = 0;
    m_settings.rewardLimitCount = 0;
    m_settings.rewardLimitSessionCount = 0;
    std::memset(m_settings.reserved, 0, sizeof m_settings.reserved);
}

// Loads slot 1 or its backup first to learn the family name and whether a saved game exists;
// LoadOrStartGame then clears memory and loads the game to be played. Returns true when a new game
// begins.
bool theGameState::LoadStartupGame()
{
    // The result is not needed here: a failure is reported inside and its notice waits for the
    // house.
    CSaveNotice::ProbeFolder();
    NewGame();
    if (!Load(0)) {
        ResetSettings();
        for (auto& name : m_settings.playerNames)
            StrCopy(name, NewPlayerName());
        Save(0);
    }
    if (LoadGameOrBackup(*this, 1)) {
        StrCopy(m_settings.playerNames[0], m_wide.familyName);
        m_settings.savedGameFound = 1;
    } else {
        StrCopy(m_settings.playerNames[0], NewPlayerName());
        m_settings.savedGameFound = 0;
    }
    return LoadOrStartGame();
}

// Tries the current slot, then slot 1 with its backup if a saved game was found, and otherwise
// begins a new game. Returns true for that last case alone.
bool theGameState::LoadOrStartGame()
{
    NewGame();
    m_settings.freshGame = 0;
    // Forgets the slot loaded while looking for a saved game, so the log names the one loaded from
    // here on.
    g_iLoadedFromSlot = -1;
    if (m_settings.currentSlot != 0 && Load(m_settings.currentSlot)) {
        LogStartingGame(false);
        return false;
    }
    HouseLink::PutCamera(vyoPoint(400, 500));
    if (m_settings.savedGameFound) {
        LoadGameOrBackup(*this, 1);
        m_settings.currentSlot = 1;
    } else {
        NewGame();
        SetRecordDefaults();
        m_settings.currentSlot = 0;
        m_settings.freshGame = 1;
    }
    LogStartingGame(m_settings.freshGame != 0);
    return m_settings.freshGame != 0;
}

bool theGameState::SaveAll()
{
    // The settings carry the play time up to this save.
    CPlayClock::Update();
    bool bSettings = Save(0);
    // Slot 0 is excluded because the settings are already written. The member tells CheckAutoSave
    // whether a game record was written too.
    m_bWroteGameRecord = m_settings.currentSlot != 0 && Save(m_settings.currentSlot);
    // Moved on even after a failure, so the next autosave try comes two minutes later and not at
    // the next update.
    m_uNextAutosaveTick = GetTickMs() + c_uAutosaveMs;
    CAnalyticsManager::SaveEvents();
    // Without a current game slot, the settings alone decide success.
    return bSettings && (m_settings.currentSlot == 0 || m_bWroteGameRecord);
}

void theGameState::CheckAutoSave()
{
    // The signed difference keeps working when the tick counter wraps. With the mark at 0x10 and
    // the tick at 0xFFFFFFF0 it is -32, so the save is not yet due.
    if ((i32)(GetTickMs() - m_uNextAutosaveTick) < 0)
        return;
    const bool bSaved = SaveAll();
    LogAutosave(bSaved, m_bWroteGameRecord ? m_settings.currentSlot : 0);
    // Only a game actually written is announced.
    if (m_bWroteGameRecord)
        CStatusLine::ShowString(eString_GameAutoSaved, -1);
}

void theGameState::StartOver()
{
    CMusicPlayer::PlayTrack(eMusicTrack_Menu);
    // NewGame empties the family name, so it is copied out first and put back before the save.
    char szName[GameRecord_c_iFamilyNameMax + 1];
    StrCopy(szName, m_wide.familyName);
    NewGame();
    StrCopy(m_wide.familyName, sizeof m_wide.familyName, szName);
    SaveAll();
}
