#include "Game/theGame.h"
#include "Game/GameClock.h"
#include "Game/GameOwners.h"
#include "Game/GameStats.h"
#include "Game/theGameState.h"
#include "Platform/ClientSettings.h"
#include "Scenes/SceneTable.h"
#include "Utils/AnalyticsManager.h"
#include "Utils/Platform.h"
#include "Utils/TextManager.h"
#include "core/vyoEventManager.h"
#include "core/vyoLog.h"
#include "core/vyoTime.h"
#include "graphics/vyoGraphics.h"
#include "sound/vyoSoundFx.h"
#include "sound/vyoSoundTrack.h"
#include "toolkit/vyoScene.h"
#include "toolkit/vyoTiledBackground.h"
#include <cstring>

namespace {

// The dialog frames reach past their panels only to the right and below.
constexpr i32 c_iFrameMarginRight = 12;
constexpr i32 c_iFrameMarginBottom = 18;
constexpr i32 c_iMinutesBeforeRatePrompt = 60;

} // namespace

theGame::theGame() = default;

theGame::~theGame()
{
    // A game object ended without Shutdown still owns its scenes.
    SceneTable::DestroyAll();
}

bool theGame::Start()
{
    m_pGameState = theGameState::Instance();
    m_pGameWindow = vyoGraphics::Instance();
    CTextManager::Instance()->LoadFonts();
    vyoTiledBackground::SetFrameMargins(0, 0, c_iFrameMarginRight, c_iFrameMarginBottom);
    CGameClock::Init(CGameSpeed::GetStoredSpeed());
    if (!m_pGameState->Load(0))
        m_pGameState->ResetSettings();
    if (m_pGameWindow) {
        if (m_pGameState->Settings().fullScreen)
            m_pGameWindow->LeaveWindowedMode();
        else
            m_pGameWindow->EnterWindowedMode();
    }
    SceneTable::CreateScenes(SceneTable_c_iAtStart);
    vyoEventManager::Instance()->Register(this, eEventMask_Notify, false);
    GameOwners::StartAll();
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
            CPlatform::RateAppSignificantEvent();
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
        if (pScene == SceneTable::GetScene(eScene_Loading))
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
    if (bFirstUse)
        SceneTable::EndScenesReplacedBy(iScene);
    return pScene;
}

void theGame::DeactivatePreviousScene()
{
    const i32 iPrevious = m_pGameState->GetPreviousSceneId();
    if (iPrevious == m_pGameState->GetSceneId() || iPrevious < 0 || iPrevious > SceneTable::GetHighestSceneId())
        return;
    vyoScene* pScene = GetScene(iPrevious);
    if (pScene && pScene->IsActive())
        pScene->SetActive(false);
}

vyoScene* theGame::GetScene(i32 iScene) const { return SceneTable::GetScene(iScene); }

void theGame::RunLoadingStep()
{
    if (m_iLoadingStep >= c_iLoadingComplete)
        return;
    const i32 iStep = m_iLoadingStep;
    // The owners' data first: a step's scenes are built on it.
    GameOwners::LoadStep(iStep);
    SceneTable::CreateScenes(iStep);
    ++m_iLoadingStep;
    SceneTable::SetLoadingProgress(10 * iStep + 20);
}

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
    CAnalyticsManager::SaveEvents();
}

void theGame::Shutdown()
{
    vyoEventManager::Instance()->Unregister(this);
    SaveGameAndSettings();
    SceneTable::DestroyAll();
    GameOwners::ReleaseAll();
    GameOwners::ShutdownAll();
    m_pGameState = nullptr;
    vyoLog::Instance()->Write("Game shut down after %d updates", m_iUpdates);
}

i32 theGame::GetAnalyticsAppId() { return GetClientSettings().iAnalyticsAppId; }
const char* theGame::GetAnalyticsApiKey() { return GetClientSettings().szAnalyticsApiKey; }
const char* theGame::GetAdMediationAppKey() { return GetClientSettings().szAdMediationAppKey; }
