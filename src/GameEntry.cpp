// The program: the desktop application shell driving the game object.
#include "Game/BuildInfo.h"
#include "Game/CommandLine.h"
#include "Game/theGame.h"
#include "Game/theGameState.h"
#include "Platform/AppShell.h"
#include "Platform/ClientSettings.h"
#include "Platform/FrameworkBindings.h"
#include "Platform/InstanceLock.h"
#include "Platform/LocalAdMediation.h"
#include "Platform/LocalClients.h"
#include "Platform/PlatformApp.h"
#include "Utils/AnalyticsBinding.h"
#include "core/vyoLog.h"
#include "toolkit/vyoDialog.h"
#include <cstdio>

namespace {

// The shell's view of the game object and the game state.
class CGameBinding : public IShellGame {
public:
    void CreateGameState() override { theGameState::Instance(); }
    void SetWideScreen() override { theGameState::Instance()->SetWideScreen(); }
    i32 GetScreenWidth() override { return theGameState::Instance()->GetScreenWidth(); }
    i32 GetScreenHeight() override { return theGameState::Instance()->GetScreenHeight(); }
    const char* GetTitle() override { return theGameState::Instance()->GetTitle(); }

    // The pointer is stored before Start runs, so a game whose Start returns false is still held
    // here and DeleteGame can free it.
    bool CreateGame() override
    {
        m_pGame = new theGame();
        return m_pGame->Start();
    }

    bool HasTopDialog() override
    {
        // Both the state and its top dialog may be null here. UpdateTopDialog and DrawTopDialog
        // dereference them unchecked, so they may run only after this has returned true.
        vyoGameState* pState = vyoGameState::Instance();
        return pState && pState->GetTopDialog();
    }

    // This and the other forwards through m_pGame test nothing: they need CreateGame before them
    // and must not follow DeleteGame.
    void ActivateCurrentScene() override { m_pGame->ActivateCurrentScene(); }
    void UpdateTopDialog() override { vyoGameState::Instance()->GetTopDialog()->DoUpdate(); }
    void DrawTopDialog() override { vyoGameState::Instance()->GetTopDialog()->DoDraw(); }
    void Update() override { m_pGame->Update(); }
    void Draw() override { m_pGame->Draw(); }
    void SaveGame() override { m_pGame->SaveGame(); }
    void Shutdown() override { m_pGame->Shutdown(); }

    // Clearing the pointer makes a second call harmless, since deleting null does nothing.
    void DeleteGame() override
    {
        delete m_pGame;
        m_pGame = nullptr;
    }

    void DestroyGameState() override { theGameState::Destroy(); }
    i32 GetAnalyticsAppId() override { return theGame::GetAnalyticsAppId(); }
    const char* GetAnalyticsApiKey() override { return theGame::GetAnalyticsApiKey(); }
    const char* GetAdMediationAppKey() override { return theGame::GetAdMediationAppKey(); }

private:
    // Owned by this binding: null until CreateGame, and null again after DeleteGame, the one place
    // that frees it.
    theGame* m_pGame = nullptr;
};

} // namespace

int KinhollowMain(int argc, char** argv)
{
    // First of all: the clients below already take some milliseconds.
    CPlatformApp::InstallSignalHandlers();
    vyoAppOptions options;
    // Any status but the run value goes straight back to the caller, before the program lock is
    // taken or a client is built.
    const int iStatus = ParseCommandLine(argc, argv, options, stdout, stderr);
    if (iStatus != CommandLine_c_iRun)
        return iStatus;
    vyoLog::SetProgramLine(BuildProgramLine());
    // Before anything reads or writes the documents folder: a second copy
    // would save its family over this one's game.
    if (!TakeProgramLock())
        return 1;
    const vyoClientSettings& settings = GetClientSettings();

    // The order of these locals matters. The shell gets only their addresses, and C++ destroys
    // locals in reverse order, so everything declared above the shell outlives it.
    CLocalAnalyticsClient analyticsClient;
    CLocalAttributionClient attribution;
    CLocalSocialClient social;
    CLocalAdMediation ads;
    CLocalRatePrompt ratePrompt;
    const vyoOutsideClients clients = {&analyticsClient, &attribution, &social, &ads, &ratePrompt};
    CAnalyticsBinding analytics(clients);
    CGameBinding game;
    CFrameworkBindings framework;
    CAudioBinding audio;
    CNetworkBinding network;
    CPlatformApp app;

    // One framework object fills three roles: events, renderer and textures. The app is both the
    // view handed to the shell and the object that runs it.
    vyoShellParts parts;
    parts.pGame = &game;
    parts.pEvents = &framework;
    parts.pRenderer = &framework;
    parts.pTextures = &framework;
    parts.pAudio = &audio;
    parts.pNetwork = &network;
    parts.pAnalytics = &analytics;
    parts.pView = &app;
    parts.clients = clients;
    parts.szAttributionDevKey = settings.szAttributionDevKey;
    parts.szStoreId = settings.szStoreId;
    parts.szAdvertisingId = settings.szAdvertisingId;

    // Built last, once each part is set, and therefore destroyed first on return.
    CAppShell shell(parts);
    return app.Run(shell, options);
}
