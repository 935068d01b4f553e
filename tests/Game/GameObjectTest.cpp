#include "GameObjectFixture.h"
#include "SettingsBytes.h"
#include "Scenes/LoadingScene.h"
#include "Scenes/MainScene.h"
#include "Utils/SceneManager.h"
#include "Utils/SoundIds.h"
#include "Game/HouseLink.h"
#include "core/vyoEventManager.h"
#include "core/vyoInputQueue.h"
#include "graphics/vyoGraphics.h"
#include "graphics/vyoImageGrid.h"
#include "graphics/vyoTexturePages.h"
#include "core/vyoSaveFile.h"
#include "sound/vyoSoundFx.h"
#include "sound/vyoSoundTrack.h"
#include "toolkit/vyoScene.h"
#include "toolkit/vyoTiledBackground.h"
#include <string>

namespace {

// The width of the loading bar's filled part: the second fill of a frame
// (the first is the background).
i32 DrawnBarWidth(theGame& game)
{
    FillRecorder recorder;
    game.Draw();
    return recorder.fills.size() >= 2 ? recorder.fills[1].Width() : -1;
}

// Records which save files a save replaces, in order.
class RenameRecorder : public IFileOps {
public:
    RenameRecorder() { SetFileOps(this); }
    ~RenameRecorder() override { SetFileOps(nullptr); }
    bool Rename(const char* szFrom, const char* szTo) override
    {
        std::string to = szTo;
        if (std::string(szFrom).ends_with(".tmp"))
            replaced.push_back(to.substr(to.rfind('/') + 1));
        return IFileOps::Rename(szFrom, szTo);
    }
    std::vector<std::string> replaced;
};

// Touches go the way the shell sends them: queued, then pumped.
void Press(i32 x, i32 y) { vyoInputQueue::Instance()->PushButton(true, x, y); }
void Release(i32 x, i32 y) { vyoInputQueue::Instance()->PushButton(false, x, y); }
void MoveTo(i32 x, i32 y) { vyoInputQueue::Instance()->PushMove(x, y); }
void Pump() { vyoGraphics::Instance()->PumpInput(); }

// What the lifecycle trace gained from entry iFrom on: "load CBird",
// "create theMainScene" ...
std::vector<std::string> TraceFrom(i32 iFrom)
{
    static const char* const c_hooks[] = {"load", "release", "shut down", "create", "destroy", "start"};
    std::vector<std::string> entries;
    for (i32 i = iFrom; i < LifecycleTrace::GetKept(); ++i) {
        const LifecycleEntry& e = LifecycleTrace::Get(i);
        entries.push_back(std::string(c_hooks[e.eHook]) + " " + e.szOwner);
    }
    return entries;
}

const std::vector<std::string> c_gameThenSettings = {"Kinhollow 21.vyo", "Kinhollow 20.vyo"};
const std::vector<std::string> c_settingsOnly = {"Kinhollow 20.vyo"};

} // namespace

TEST_F(GameObjectTest, LoadingStepsFillTheBarThenTheTitleMenuFollows)
{
    EXPECT_EQ(TraceFrom(0), (std::vector<std::string>{"create theLoadingScene", "start CWebClient"}));
    // Per update: the bar, and what that update's step loads, in order.
    struct Step {
        i32 iProgress;
        std::vector<std::string> loaded;
    } steps[] = {
        {20, {}},
        {30, {"load CBird", "load CCollectableItem", "load CContentMap", "load CHouseOverlay", "load CEnvironment",
              "load CFloatingAnim", "load CWeather", "load CDaylight", "load CVillagerManager", "load CWaypoints",
              "load CFallingLeaves", "load CWorldMap", "load CVillagerAnims", "load CPetAnims",
              "create theMainScene"}},
        {40, {"load theGameState", "load CMusicPlayer", "load CSoundBank", "load CBall", "create theMenuScene"}},
        {50, {"create theVillagerScene", "create CAdoptionScene", "create CDatingScene", "create CFamilyTreeScene"}},
        {60, {"create CAchievementsScene", "create CCollectionScene", "create theHelpScene"}},
        {70, {"load CMusicPlayer", "load CSoundBank"}},
        {80, {"load CHouseOverlay"}},
    };
    for (const Step& s : steps) {
        const i32 iUpdate = (i32)(&s - steps);
        const i32 iMark = LifecycleTrace::GetCount();
        m_pGame->Update();
        EXPECT_EQ(TraceFrom(iMark), s.loaded) << "update " << iUpdate;
        EXPECT_EQ(m_pGame->GetLoadingStep(), iUpdate + 1);
        ASSERT_NE(theLoadingScene::Get(), nullptr);
        EXPECT_EQ(theLoadingScene::Get()->GetProgress(), s.iProgress) << "update " << iUpdate;
        EXPECT_EQ(DrawnBarWidth(*m_pGame), 4 * s.iProgress);
        EXPECT_EQ(theMainScene::Get() != nullptr, iUpdate >= 1);
        EXPECT_EQ(m_pGame->GetScene(eScene_Menu) != nullptr, iUpdate >= 2);
    }
    // The saved volumes reach the music and the effects.
    EXPECT_FLOAT_EQ(CMusicPlayer::GetVolume(), State()->Wide().musicVolume);
    EXPECT_FLOAT_EQ(CSoundBank::GetMasterVolume(), State()->Wide().effectsVolume);
    // Loading is done: the bar creeps on by itself, nothing loads again.
    const i32 iLoaded = LifecycleTrace::GetCount();
    i32 iUpdates = 0;
    while (State()->GetSceneId() == eScene_Loading && iUpdates < 100) {
        m_pGame->Update();
        ++iUpdates;
    }
    EXPECT_EQ(iUpdates, 18); // 81 ... 98
    EXPECT_EQ(LifecycleTrace::GetCount(), iLoaded);
    EXPECT_EQ(m_pGame->GetLoadingStep(), theGame::c_iLoadingComplete);
    ASSERT_NE(theLoadingScene::Get(), nullptr);

    m_pGame->Update();
    EXPECT_EQ(TraceFrom(iLoaded), std::vector<std::string>{"destroy theLoadingScene"});
    EXPECT_EQ(theLoadingScene::Get(), nullptr);
    ASSERT_NE(m_pGame->GetScene(eScene_Menu), nullptr);
    EXPECT_TRUE(m_pGame->GetScene(eScene_Menu)->IsActive());
    EXPECT_EQ(vyoScene::GetCurrentScene(), m_pGame->GetScene(eScene_Menu));
}

TEST_F(GameObjectTest, TheTitleMenuPlaysTheMenuTrack)
{
    FinishLoading();
    State()->SwitchScene(eScene_Menu);
    EXPECT_FALSE(CMusicPlayer::IsTrackCurrent(eMusicTrack_Menu));
    m_pGame->Update();
    EXPECT_TRUE(CMusicPlayer::IsTrackCurrent(eMusicTrack_Menu));
}

TEST_F(GameObjectTest, ATouchOnTheTitleMenuStartsAGameThatIsSavedAndShowsTheHouse)
{
    FinishLoading();
    State()->SwitchScene(eScene_Menu);
    m_pGame->Update();
    EXPECT_FALSE(CGameStats::IsGameInProgress());
    Press(400, 300);
    Release(400, 300);
    Pump();
    EXPECT_TRUE(CGameStats::IsGameInProgress());
    EXPECT_EQ(State()->GetSceneId(), eScene_Main);
    EXPECT_FALSE(m_folders.ReadFile("Kinhollow 21.vyo").empty());

    m_pGame->Update();
    EXPECT_FALSE(m_pGame->GetScene(eScene_Menu)->IsActive());
    EXPECT_TRUE(theMainScene::Get()->IsActive());
    // Dragging the house moves the view the other way, within the world.
    HouseLink::PutCamera(vyoPoint(600, 600));
    Press(400, 300);
    MoveTo(430, 280);
    Pump();
    EXPECT_EQ(HouseLink::CameraOrigin(), vyoPoint(570, 620));
    MoveTo(2000, 280);
    Release(2000, 280);
    Pump();
    EXPECT_EQ(HouseLink::CameraOrigin(), vyoPoint(-64, 620));
    {
        FillRecorder recorder;
        m_pGame->Draw();
        EXPECT_EQ(CSceneManager::GetViewOffset(), vyoPoint(64, -620));
        EXPECT_FALSE(recorder.fills.empty());
    }

    // The next start continues that game.
    ShutDownGame();
    theGameState::Instance();
    m_pGame = new theGame();
    m_pGame->Start();
    FinishLoading();
    EXPECT_EQ(State()->Settings().savedGameFound, 1);
    EXPECT_TRUE(CGameStats::IsGameInProgress());
    EXPECT_EQ(State()->Settings().currentSlot, 1);
}

TEST_F(GameObjectTest, ScenesFollowTheCurrentIdAndIdsWithoutASceneShowNothing)
{
    FinishLoading();
    State()->SwitchScene(eScene_Main);
    m_pGame->Update();
    vyoScene* pHouse = theMainScene::Get();
    ASSERT_TRUE(pHouse->IsActive());
    // The house shown first ends the loading scene as the title menu does.
    EXPECT_EQ(theLoadingScene::Get(), nullptr);
    for (i32 iScene : {2, 3, 14, 16, 40}) {
        State()->SwitchScene(static_cast<eScene>(iScene));
        FillRecorder recorder;
        m_pGame->Update();
        m_pGame->Draw();
        EXPECT_FALSE(pHouse->IsActive()) << iScene;
        EXPECT_TRUE(recorder.fills.empty()) << iScene;
        State()->SwitchScene(eScene_Main);
        m_pGame->Update();
        EXPECT_TRUE(pHouse->IsActive()) << iScene;
    }
    // Activation alone neither updates nor loads; the previous scene goes
    // inactive before the current one becomes active.
    State()->SwitchScene(eScene_Menu);
    m_pGame->DeactivatePreviousScene();
    EXPECT_FALSE(pHouse->IsActive());
    EXPECT_FALSE(m_pGame->GetScene(eScene_Menu)->IsActive());
    m_pGame->ActivateCurrentScene();
    EXPECT_TRUE(m_pGame->GetScene(eScene_Menu)->IsActive());
    EXPECT_NE(vyoScene::GetCurrentScene(), m_pGame->GetScene(eScene_Menu));
}

TEST_F(GameObjectTest, MinutesPlayedCountWholeMinutesOfAGameInProgress)
{
    vyoGameState::ShiftStartTime(-86400);
    struct Case {
        bool bInProgress;
        i32 iStoredMinutes;
        i32 iAfterArming, iAfterSixtySeconds, iAfterSixtyOne, iAfterAnotherMinute;
        i32 iRatePrompts;
    } cases[] = {
        {false, 7, 7, 7, 7, 7, 0},     // no game: nothing counts
        {true, 7, 7, 7, 8, 9, 0},      // the first mark only arms the count
        {true, 59, 59, 59, 60, 61, 1}, // from 60 on each minute is significant
    };
    for (const Case& c : cases) {
        // A fresh game object: the mark starts unarmed.
        ShutDownGame();
        ResetStandins();
        theGameState::Instance();
        m_pGame = new theGame();
        m_pGame->Start();
        FinishLoading();
        SettingsRecord& settings = State()->Settings();
        if (c.bInProgress)
            StartGameInProgress();
        settings.minutesPlayed = c.iStoredMinutes;
        const i32 expected[] = {c.iAfterArming, c.iAfterSixtySeconds, c.iAfterSixtyOne, c.iAfterAnotherMinute};
        const i32 advance[] = {0, 60, 1, 61};
        for (int i = 0; i < 4; ++i) {
            m_time.AdvanceSeconds(advance[i]);
            m_pGame->Update();
            EXPECT_EQ(settings.minutesPlayed, expected[i]) << c.iStoredMinutes << ", update " << i;
        }
        EXPECT_EQ(m_clients.ratePrompt.iSignificant, c.iRatePrompts) << c.iStoredMinutes;
    }
}

TEST_F(GameObjectTest, MinutesPlayedNeverRunAheadOfTheTimeSinceTheFirstStart)
{
    FinishLoading();
    SettingsRecord& settings = State()->Settings();
    for (bool bInProgress : {false, true}) {
        if (bInProgress)
            StartGameInProgress();
        settings.minutesPlayed = 1 << 30;
        m_pGame->Update();
        EXPECT_EQ(settings.minutesPlayed, (i32)(vyoGameState::GetElapsedSeconds() / 60)) << bInProgress;
    }
}

TEST_F(GameObjectTest, AutosaveRunsOnlyOnceLoadingIsComplete)
{
    m_time.AdvanceTick(10u * 120000); // long past the first autosave time
    Updates(3);                        // steps 0-2: the startup game is in
    StartGameInProgress();
    Updates(3); // steps 3-5
    EXPECT_STREQ(CStatusLine::GetText(), "");
    EXPECT_TRUE(m_folders.ReadFile("Kinhollow 21.vyo").empty());

    m_pGame->Update(); // step 6 completes loading
    EXPECT_STREQ(CStatusLine::GetText(), "Game auto saved.");
    EXPECT_FALSE(m_folders.ReadFile("Kinhollow 21.vyo").empty());

    // The next one 120 s later, under any scene.
    CStatusLine::Clear();
    State()->SwitchScene(eScene_Menu);
    m_time.AdvanceTick(119999);
    m_pGame->Update();
    EXPECT_STREQ(CStatusLine::GetText(), "");
    m_time.AdvanceTick(1);
    m_pGame->Update();
    EXPECT_STREQ(CStatusLine::GetText(), "Game auto saved.");
}

TEST_F(GameObjectTest, SavingWritesTheGameSlotThenTheSettingsEvenWithoutAGame)
{
    FinishLoading();
    for (bool bInProgress : {true, false}) {
        if (bInProgress)
            StartGameInProgress();
        else
            CGameStats::Set(CGameStats::eWord_GameStart, 0);
        RenameRecorder recorder;
        m_pGame->SaveGame();
        EXPECT_EQ(recorder.replaced, bInProgress ? c_gameThenSettings : c_settingsOnly);
    }
    EXPECT_EQ(m_clients.analytics.iSaves, 2);

    // The settings written on the way out carry what changed in the run.
    State()->Settings().minutesPlayed = 3;
    StartGameInProgress();
    RenameRecorder recorder;
    ShutDownGame();
    EXPECT_EQ(recorder.replaced, c_gameThenSettings);
    EXPECT_TRUE(State()->Load(0));
    EXPECT_EQ(State()->Settings().minutesPlayed, 3);
}

TEST_F(GameObjectTest, ShutdownFreesInItsOrder)
{
    FinishLoading();
    const i32 iMark = LifecycleTrace::GetCount();
    m_pGame->Shutdown();
    const std::vector<std::string> order = {
        // The scenes,
        "destroy theMenuScene", "destroy theVillagerScene", "destroy theSplashScene", "destroy theHelpScene",
        "destroy theLoadingScene", "destroy theAlignVillagerScene", "destroy CAchievementsScene",
        "destroy CAdoptionScene", "destroy CCollectionScene", "destroy CDatingScene", "destroy CFamilyTreeScene",
        "destroy CStoryScene", "destroy theMainScene", "destroy CScrollingStoreScene",
        // the world's resources,
        "release CBird", "release CCollectableItem", "release CHouseOverlay", "release CEnvironment",
        "release CFloatingAnim", "release CWeather", "release CSoundBank", "release CMusicPlayer",
        "release CVillagerManager", "release CFallingLeaves", "release CWorldMap", "release CDaylight",
        "release CButterflyFlock", "release CPetManager",
        // and the owners that live for the whole run, the image manager last.
        "shut down CIslandEventManager", "shut down CMenuButterflies", "shut down CCatchUpHelper",
        "shut down CTextManager", "shut down theGameState", "shut down CImageManager"};
    EXPECT_EQ(TraceFrom(iMark), order);
    {
        // A late save hook finds nothing to save and writes nothing.
        RenameRecorder recorder;
        m_pGame->SaveGame();
        EXPECT_TRUE(recorder.replaced.empty());
    }
    delete m_pGame;
    m_pGame = nullptr;
    EXPECT_EQ(theMainScene::Get(), nullptr);
    EXPECT_FALSE(theGameState::Exists());
}

TEST_F(GameObjectTest, GoingToTheBackgroundMutesAndClearsTheRewardWord)
{
    SettingsRecord& settings = State()->Settings();
    // The play-clock and pacing bytes are 160-215 of the record.
    FillSettingsBytes(settings, 160, 216, 0xAB);
    settings.reserved[0] = 0xCD;
    // Through the registry, as the shell broadcasts it.
    EXPECT_FALSE(vyoEventManager::Instance()->DispatchNotify(eNotify_AppActive, 0));
    EXPECT_TRUE(vyoSoundFx::IsAllMuted());
    EXPECT_TRUE(vyoSoundTrack::IsAllMuted());
    // Only 212-215, the session count of the reward limit, clear.
    const SettingsBytes bytes = BytesOf(settings);
    for (u32 i = 160; i < 216; ++i)
        EXPECT_EQ(bytes[i], (i >= 212 ? 0 : 0xAB)) << "settings byte " << i;
    EXPECT_EQ(settings.reserved[0], 0xCD);

    FillSettingsBytes(settings, 160, 216, 0xAB);
    const i32 iUntouched = settings.rewardLimitSessionCount;
    EXPECT_FALSE(m_pGame->OnNotify(eNotify_AppActive, 1));
    EXPECT_FALSE(vyoSoundFx::IsAllMuted());
    EXPECT_FALSE(vyoSoundTrack::IsAllMuted());
    EXPECT_EQ(settings.rewardLimitSessionCount, iUntouched);
    EXPECT_FALSE(m_pGame->OnNotify(eNotify_MusicMute, 0));
    EXPECT_EQ(settings.rewardLimitSessionCount, iUntouched);
}

namespace {

// A panel grid of nine 64-pixel frames, found by name without the bundle.
vyoAtlasEntry g_panelEntry;
vyoAtlasEntry* FindPanel(const char* szName) { return std::string(szName) == "panel" ? &g_panelEntry : nullptr; }

} // namespace

TEST_F(GameObjectTest, DialogFramesReachPastTheirPanelsOnlyToTheRightAndBelow)
{
    g_panelEntry.width = g_panelEntry.drawnWidth = 3 * 64;
    g_panelEntry.height = g_panelEntry.drawnHeight = 3 * 64;
    vyoImageData::SetEntryLookup(FindPanel);
    vyoImageGrid grid("panel", 3, 3);
    vyoTiledBackground panel(&grid, 10, 10);
    panel.SetSize(10, 10);
    vyoImageData::SetEntryLookup(nullptr);
    // Two tiles each way, less the right and bottom margins (12 and 18).
    EXPECT_EQ(panel.GetWidth(), 116);
    EXPECT_EQ(panel.GetHeight(), 110);
    // A dialog at (200, 100) draws its first tile right there.
    EXPECT_EQ(panel.GetTilePosition(vyoPoint(200, 100), 0, 0), vyoPoint(200, 100));
}
