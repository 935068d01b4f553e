#include "Game/theGame.h"
#include "Game/theGameState.h"
#include "Platform/ClientSettings.h"
#include "core/vyoEventManager.h"
#include "core/vyoLog.h"
#include "graphics/vyoRenderer.h"

bool theGame::Start()
{
    vyoEventManager::Instance()->Register(this, eEventMask_Notify, false);
    vyoLog::Instance()->Write("Game started on scene %d", theGameState::Instance()->GetSceneId());
    return true;
}

void theGame::Shutdown()
{
    vyoEventManager::Instance()->Unregister(this);
    SaveGame();
    vyoLog::Instance()->Write("Game shut down after %d updates", m_iUpdates);
}

void theGame::ActivateCurrentScene() { m_bSceneActive = true; }

void theGame::Update()
{
    ActivateCurrentScene();
    ++m_iUpdates;
}

void theGame::Draw()
{
    ActivateCurrentScene();
    theGameState* pState = theGameState::Instance();
    // The stand-in scene: the whole screen in the game's dusk blue.
    vyoRenderer::FillRect(vyoPoint(0, 0), vyoPoint(pState->GetScreenWidth(), pState->GetScreenHeight()),
                          0.15f, 0.25f, 0.45f, 1.0f);
}

bool theGame::OnNotify(i32, i32) { return false; }

void theGame::SaveGame()
{
    if (!IsGameInProgress())
        return;
    theGameState* pState = theGameState::Instance();
    pState->Save(1);
    pState->Save(0);
}

i32 theGame::GetAnalyticsAppId() { return GetClientSettings().iAnalyticsAppId; }
const char* theGame::GetAnalyticsApiKey() { return GetClientSettings().szAnalyticsApiKey; }
const char* theGame::GetAdMediationAppKey() { return GetClientSettings().szAdMediationAppKey; }
