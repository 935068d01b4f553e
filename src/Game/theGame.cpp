#include "Game/theGame.h"
#include "Game/CatchUpHelper.h"
#include "Game/GameClock.h"
#include "Game/GameStats.h"
#include "Game/HouseLink.h"
#include "Game/Standins.h"
#include "Game/theGameState.h"
#include "House/Waypoints.h"
#include "House/WorldMap.h"
#include "Platform/ClientSettings.h"
#include "Scenes/HouseSceneStandin.h"
#include "Scenes/LoadingSceneStandin.h"
#include "Scenes/MenuSceneStandin.h"
#include "Utils/ImageManager.h"
#include "Utils/TextManager.h"
#include "core/vyoEventManager.h"
#include "core/vyoLog.h"
#include "core/vyoTime.h"
#include "graphics/vyoGraphics.h"
#include "sound/vyoSoundFx.h"
#include "sound/vyoSoundTrack.h"
#include "toolkit/vyoTiledBackground.h"
#include <cstring>

namespace {

constexpr i32 c_iFrameMarginX = 12;
constexpr i32 c_iFrameMarginY = 18;
constexpr i32 c_iMinutesBeforeRatePrompt = 60;
constexpr i32 c_iHighestSceneId = 15;

// What each loading step loads, by step number.
typedef void (theGame::*LoadingStep)();

template <class T>
void DeleteScene(T*& pScene)
{
    delete pScene;
    pScene = nullptr;
}

} // namespace

theGame::theGame() = default;

theGame::~theGame()
{
    // A game object ended without Shutdown still owns its scenes.
    DestroyScenes();
}

bool theGame::Start()
{
    m_pGameState = theGameState::Instance();
    m_pGameWindow = vyoGraphics::Instance();
    CTextManager::Instance()->LoadFonts();
    vyoTiledBackground::SetFrameMargins(c_iFrameMarginX, c_iFrameMarginY, c_iFrameMarginX, c_iFrameMarginY);
    CGameClock::Init(m_pGameState->Wide().gameSpeed);
    if (!m_pGameState->Load(0))
        m_pGameState->ResetSettings();
    if (m_pGameWindow) {
        if (m_pGameState->Settings().fullScreen)
            m_pGameWindow->LeaveWindowedMode();
        else
            m_pGameWindow->EnterWindowedMode();
    }
    m_pLoadingScene = new CLoadingSceneStandin();
    vyoEventManager::Instance()->Register(this, eEventMask_Notify, false);
    // Platform 3 ("iPhone") and no device id, so the device-id file's is used.
    Standins::Called("CWebClient::LogIn");
    vyoLog::Instance()->Write("Game started on scene %d", m_pGameState->GetSceneId());
    return true;
}

void theGame::CountMinutesPlayed()
{
    SettingsRecord& settings = m_pGameState->Settings();
    const u32 uElapsed = vyoGameState::GetElapsedSeconds();
    // The count never runs ahead of the time since the first start.
    if ((i64)settings.minutesPlayed > (i64)(uElapsed / 60))
        settings.minutesPlayed = (i32)(uElapsed / 60);
    if (!CGameStats::IsGameInProgress() || uElapsed <= m_uNextMinuteMark)
        return;
    // The first mark after start-up only arms the count.
    if (m_uNextMinuteMark != 0) {
        if (settings.minutesPlayed >= c_iMinutesBeforeRatePrompt)
            Standins::Called("CPlatform::RateAppSignificantEvent");
        ++settings.minutesPlayed;
    }
    m_uNextMinuteMark = uElapsed + 60;
}

void theGame::Update()
{
    ++m_iUpdates;
    CountMinutesPlayed();
    DeactivatePreviousScene();
    if (vyoScene* pScene = ActivateScene(true)) {
        if (pScene == m_pLoadingScene)
            RunLoadingStep();
        pScene->DoUpdate();
    }
    if (IsLoadingComplete())
        m_pGameState->CheckAutoSave();
}

void theGame::ActivateCurrentScene() { ActivateScene(false); }

void theGame::Draw()
{
    vyoScene* pScene = ActivateScene(true);
    if (!pScene)
        return;
    // The moment each scene comes on screen is in the log, with the tick:
    // start-up timing reads it, and a crash log shows where the player was.
    const i32 iScene = m_pGameState->GetSceneId();
    if (iScene != m_iDrawnScene) {
        m_iDrawnScene = iScene;
        vyoLog::Instance()->Write("Scene %d shown at tick %u", iScene, GetTickMs());
    }
    pScene->DoDraw();
}

vyoScene* theGame::ActivateScene(bool bFirstUse)
{
    const i32 iScene = m_pGameState->GetSceneId();
    vyoScene* pScene = GetScene(iScene);
    if (!pScene || pScene->IsActive())
        return pScene;
    DeactivatePreviousScene();
    pScene->SetActive(true);
    if (!bFirstUse)
        return pScene;
    if (iScene == eScene_Main || iScene == eScene_Menu)
        DeleteScene(m_pLoadingScene);
    else if (iScene == eScene_Loading)
        DeleteScene(m_pSplashScene);
    return pScene;
}

void theGame::DeactivatePreviousScene()
{
    const i32 iPrevious = m_pGameState->GetPreviousSceneId();
    if (iPrevious == m_pGameState->GetSceneId() || iPrevious < 0 || iPrevious > c_iHighestSceneId)
        return;
    vyoScene* pScene = GetScene(iPrevious);
    if (pScene && pScene->IsActive())
        pScene->SetActive(false);
}

vyoScene* theGame::GetScene(i32 iScene) const
{
    switch (iScene) {
    case eScene_Main:
        return CHouseSceneStandin::Get();
    case eScene_Menu:
        return m_pMenuScene;
    case 4:
        return m_pAlignVillagerScene;
    case eScene_Villager:
        return m_pVillagerScene;
    case eScene_Loading:
        return m_pLoadingScene;
    case eScene_Help:
        return m_pHelpScene;
    default:
        // Adoption, dating, family tree, story, achievements, collection
        // and the store are not there yet.
        return nullptr;
    }
}

void theGame::RunLoadingStep()
{
    static constexpr LoadingStep c_steps[c_iLoadingComplete] = {
        nullptr,
        &theGame::LoadWorld,
        &theGame::LoadSavedGame,
        &theGame::CreateFamilyScenes,
        &theGame::CreateCollectionScenes,
        &theGame::LoadSounds,
        &theGame::RebuildOverlays,
    };
    if (m_iLoadingStep >= c_iLoadingComplete)
        return;
    const i32 iStep = m_iLoadingStep;
    if (c_steps[iStep])
        (this->*c_steps[iStep])();
    ++m_iLoadingStep;
    if (m_pLoadingScene)
        m_pLoadingScene->SetProgress(10 * iStep + 20);
}

void theGame::LoadWorld()
{
    Standins::Called("CBird::LoadImages");
    Standins::Called("CCollectableItem::LoadImages");
    HouseLink::ReloadContentMap();
    Standins::Called("CHouseOverlay::LoadImages");
    Standins::Called("CEnvironment::Init");
    Standins::Called("CFloatingAnim::LoadImages");
    Standins::Called("CWeather::LoadImages");
    Standins::Called("CVillagerManager::LoadImages");
    Waypoints.Load();
    Standins::Called("CFallingLeaves::LoadImages");
    WorldMap.Load();
    Standins::Called("CVillagerAnims::Load");
    Standins::Called("CPetAnimPoints::Load");
    CHouseSceneStandin::Create();
}

void theGame::LoadSavedGame()
{
    m_pGameState->LoadStartupGame();
    Standins::SetMusicVolume(m_pGameState->Wide().musicVolume);
    Standins::SetEffectVolume(m_pGameState->Wide().effectsVolume);
    m_pMenuScene = new CMenuSceneStandin();
}

void theGame::CreateFamilyScenes()
{
    Standins::Called("theVillagerScene");
    Standins::Called("CAdoptionScene::Create");
    Standins::Called("CDatingScene::Create");
    Standins::Called("CFamilyTreeScene::Create");
}

void theGame::CreateCollectionScenes()
{
    Standins::Called("CAchievementsScene::Create");
    Standins::Called("CCollectionScene::Create");
    Standins::Called("theHelpScene");
}

void theGame::LoadSounds()
{
    Standins::Called("CMusicPlayer::Load");
    Standins::Called("CSoundBank::LoadAll");
}

void theGame::RebuildOverlays() { Standins::Called("CHouseOverlay::Rebuild"); }

bool theGame::OnNotify(i32 iCode, i32 iValue)
{
    if (iCode != eNotify_AppActive)
        return false;
    const bool bMuted = iValue == 0;
    vyoSoundFx::SetAllMuted(bMuted);
    vyoSoundTrack::SetAllMuted(bMuted);
    // Going to the background ends the session of the rewarded-video limit.
    if (bMuted && m_pGameState)
        m_pGameState->Settings().rewardLimitSessionCount = 0;
    // Other handlers see the broadcast too.
    return false;
}

void theGame::SaveGameAndSettings()
{
    // The settings are written even without a game in progress: the player
    // names, the minutes played and the pacing state would be lost with the
    // application otherwise. Once the game state is gone (after Shutdown)
    // there is nothing to save, and a fresh one must not overwrite the
    // player's settings.
    if (!theGameState::Exists())
        return;
    theGameState* pState = theGameState::Instance();
    const i32 iSlot = pState->Settings().currentSlot;
    if (CGameStats::IsGameInProgress() && iSlot != 0)
        pState->Save(iSlot);
    pState->Save(0);
}

void theGame::SaveGame()
{
    SaveGameAndSettings();
    Standins::SaveAnalyticsEvents();
}

void theGame::Shutdown()
{
    vyoEventManager::Instance()->Unregister(this);
    SaveGameAndSettings();
    DestroyScenes();
    ReleaseWorld();
    Standins::Called("CIslandEventManager::Destroy");
    Standins::Called("CMenuButterflies::Destroy");
    CCatchUpHelper::Destroy();
    CTextManager::DestroyInstance();
    theGameState::Destroy();
    m_pGameState = nullptr;
    CImageManager::DestroyInstance();
    vyoLog::Instance()->Write("Game shut down after %d updates", m_iUpdates);
}

void theGame::DestroyScenes()
{
    DeleteScene(m_pMenuScene);
    DeleteScene(m_pVillagerScene);
    DeleteScene(m_pSplashScene);
    DeleteScene(m_pHelpScene);
    DeleteScene(m_pLoadingScene);
    DeleteScene(m_pAlignVillagerScene);
    Standins::Called("CAchievementsScene::Destroy");
    Standins::Called("CAdoptionScene::Destroy");
    Standins::Called("CCollectionScene::Destroy");
    Standins::Called("CDatingScene::Destroy");
    Standins::Called("CFamilyTreeScene::Destroy");
    Standins::Called("CStoryScene::Destroy");
    CHouseSceneStandin::Destroy();
    Standins::Called("CScrollingStoreScene::Destroy");
}

void theGame::ReleaseWorld()
{
    Standins::Called("CBird::FreeImages");
    Standins::Called("CCollectableItem::Shutdown");
    Standins::Called("CHouseOverlay::FreeImages");
    Standins::Called("CEnvironment::Free");
    Standins::Called("CFloatingAnim::FreeImages");
    Standins::Called("CWeather::FreeImages");
    Standins::Called("CSoundBank::FreeAll");
    Standins::Called("CMusicPlayer::Free");
    Standins::Called("CVillagerManager::FreeImages");
    Standins::Called("CFallingLeaves::FreeImages");
    WorldMap.Free();
}

i32 theGame::GetAnalyticsAppId() { return GetClientSettings().iAnalyticsAppId; }
const char* theGame::GetAnalyticsApiKey() { return GetClientSettings().szAnalyticsApiKey; }
const char* theGame::GetAdMediationAppKey() { return GetClientSettings().szAdMediationAppKey; }
