#include "Game/theGame.h"
#include "Game/theGameState.h"
#include "Platform/ClientSettings.h"
#include "core/vyoEventManager.h"
#include "core/vyoLog.h"
#include "graphics/vyoGraphics.h"
#include "toolkit/vyoScene.h"

namespace {

// The stand-in scene: the whole screen in the game's dusk blue.
class CClearScene : public vyoScene {
public:
    void Draw() override
    {
        vyoRect rect = {0, 0, m_pGraphics->GetWidth(), m_pGraphics->GetHeight()};
        m_pGraphics->FillRect(&rect, vyoMakeColor(38, 64, 115, 255));
    }
};

} // namespace

theGame::~theGame() { delete m_pScene; }

bool theGame::Start()
{
    m_pScene = new CClearScene();
    vyoEventManager::Instance()->Register(this, eEventMask_Notify, false);
    vyoLog::Instance()->Write("Game started on scene %d", theGameState::Instance()->GetSceneId());
    return true;
}

void theGame::Shutdown()
{
    vyoEventManager::Instance()->Unregister(this);
    SaveGame();
    // The scene unregisters itself, so it goes while the registry exists.
    delete m_pScene;
    m_pScene = nullptr;
    vyoLog::Instance()->Write("Game shut down after %d updates", m_iUpdates);
}

void theGame::ActivateCurrentScene()
{
    if (m_pScene && !m_pScene->IsActive())
        m_pScene->SetActive(true);
}

void theGame::Update()
{
    ActivateCurrentScene();
    if (m_pScene)
        m_pScene->DoUpdate();
    ++m_iUpdates;
}

void theGame::Draw()
{
    ActivateCurrentScene();
    if (m_pScene)
        m_pScene->DoDraw();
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
