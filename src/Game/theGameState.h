#pragma once
// The one game state: the whole saved game as one record (save slot 1, its
// backup 21), the settings record (slot 0), and what is never saved (scene
// ids, spot reservations, the selected villager, the new-game flag).
#include "Game/GameRecord.h"
#include "core/vyoGameState.h"

enum eScene : i32 {
    eScene_Main = 0,
    eScene_Menu = 1,
    eScene_Villager = 5,
    eScene_Adoption = 6,
    eScene_Dating = 7,
    eScene_FamilyTree = 8,
    eScene_Story = 9,
    eScene_Achievements = 10,
    eScene_Collection = 11,
    eScene_Loading = 12,
    eScene_Help = 13,
    eScene_Store = 15,
};

// The places of the house that take one villager at a time.
constexpr i32 GameState_c_iNumReservations = 52;

class theGameState : public vyoGameState {
public:
    static theGameState* Instance();
    static bool Exists() { return sm_pGame != nullptr; }
    static void Destroy();

    const char* GetTitle() override { return "Kinhollow 2"; }
    const char* GetSaveName() override { return "Kinhollow 2"; }
    i32 GetScreenWidth() override { return m_iScreenWidth; }
    i32 GetScreenHeight() override { return m_iScreenHeight; }
    i32 GetColorDepth() override { return 32; }
    i32 GetCurrentScreen() override { return GetSceneId(); }
    bool IsWindowed() override { return m_settings.fullScreen == 0; }
    bool Load(i32 iSlot) override;
    bool Save(i32 iSlot) override;

    // Scene ids: a switch keeps the current one as the previous one.
    i32 GetSceneId() const { return m_ints[eInt_Scene]; }
    i32 GetPreviousSceneId() const { return m_ints[eInt_PreviousScene]; }
    void SwitchScene(eScene eId);

    // Spot reservations: the villager that holds spot iSpot, -1 when it is
    // free. A spot outside 0-51 is the caller's fault: a debug build stops
    // on it; a release build reads it as free, holds nobody there and
    // writes nothing.
    i32 GetReservation(i32 iSpot) const;
    void SetReservation(i32 iSpot, i32 iVillager);
    bool IsReservedBy(i32 iSpot, i32 iVillager) const;

    // The household villager the player has selected, -1 for none, and the
    // one selected before it (picked again when the house comes back).
    i32 GetSelectedVillager() const { return m_ints[eInt_SelectedVillager]; }
    void SetSelectedVillager(i32 iVillager) { m_ints[eInt_SelectedVillager] = iVillager; }
    i32 GetLastSelectedVillager() const { return m_ints[eInt_LastSelectedVillager]; }
    void SetLastSelectedVillager(i32 iVillager) { m_ints[eInt_LastSelectedVillager] = iVillager; }
    // Set by every new game, which also runs before every load.
    bool IsNewGameFlagSet() const { return m_ints[eInt_NewGame] != 0; }

    void NewGame();
    void ResetSettings();
    bool LoadStartupGame();
    bool LoadOrStartGame();
    bool SaveAll();
    void CheckAutoSave();
    void StartOver();
    void SetWideScreen();
    // The wide layout centres the 800-pixel design on a wider screen.
    bool IsWideLayout() const { return m_iScreenWidth != c_iDesignWidth; }
    i32 GetCentringOffset() const { return (m_iScreenWidth - c_iDesignWidth) / 2; }
    bool IsDebugBuild() const { return false; }
    // Whether the last SaveAll wrote the game record (not only the settings).
    bool WroteGameRecord() const { return m_bWroteGameRecord; }

    GameFlag& Flag(i32 i) { return m_flags[i]; }
    GameWideFields& Wide() { return m_wide; }
    SettingsRecord& Settings() { return m_settings; }

    // Set while villagers' behaviours are fast-forwarded out of sight; no
    // coin sound plays then.
    static bool IsSilent() { return sm_bSilent; }
    static void SetSilent(bool bOn) { sm_bSilent = bOn; }

    // Trash, routines and the community prompt.
    void AddTrash(i32 iBags);
    void EmptyTrash();
    void StampRoutineFirst();
    void StampRoutineSecond();
    void CheckRoutineStreak();
    bool IsCommunityPromptDue();

    ~theGameState() override;

private:
    static constexpr i32 c_iDesignWidth = 800;
    // The unsaved ints: the spot reservations (0-51), then these.
    enum eInt {
        eInt_Scene = 53,
        eInt_PreviousScene = 54,
        eInt_SelectedVillager = 56,
        eInt_LastSelectedVillager = 57,
        eInt_NewGame = 58,
        eInt_NumberOf,
    };
    static_assert(GameState_c_iNumReservations <= eInt_Scene, "the reservations come first");

    theGameState();
    void SetRecordDefaults();
    void ResetUnsaved();
    bool LoadSettings();
    bool LoadGame(i32 iSlot);
    // The slot whose file is now in the scratch record (the slot, or its
    // backup when the slot holds no game in progress); -1 when none is.
    i32 ReadGameFile(u8* pScratch, i32 iSlot);
    // The name of the first part of the record that its check refuses, or
    // null when every part may be restored.
    static const char* RefusedPart(const u8* pRecord);
    void CommitGameRecord(const u8* pScratch);
    void ApplyHouseExpansions();
    bool LoadFamilyWithoutTree();
    bool SaveGameRecord(i32 iSlot);

    GameFlag m_flags[GameRecord_c_iNumFlags] = {};
    GameWideFields m_wide = {};
    SettingsRecord m_settings = {};

    i32 m_ints[eInt_NumberOf] = {};
    i32 m_iScreenWidth = c_iDesignWidth;
    i32 m_iScreenHeight = 600;
    // Autosave runs on the monotonic tick: a wall clock set back must not
    // stop it.
    u32 m_uNextAutosaveTick = 0;
    bool m_bWroteGameRecord = false;

    static theGameState* sm_pGame;
    static bool sm_bSilent;
};
