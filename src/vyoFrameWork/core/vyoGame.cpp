/*
 * Creates the graphics facade from the game state's settings, runs the update, draw and input
 * loop, and ends the shared singletons. The game state must exist before construction, or no
 * facade is created here.
 */
#include "core/vyoGame.h"
#include "core/vyoEventManager.h"
#include "core/vyoGameState.h"
#include "core/vyoLog.h"
#include "graphics/vyoGraphics.h"

vyoGame::vyoGame()
{
    vyoGameState* pState = vyoGameState::Instance();
    if (!pState)
        return;
    const i32 iWidth = pState->GetScreenWidth();
    const i32 iHeight = pState->GetScreenHeight();
    const char* szTitle = pState->GetTitle();
    const bool bWindowed = pState->IsWindowed();
    const i32 iDepth = pState->GetColorDepth();
    vyoGraphics* pGraphics = vyoGraphics::Create(iWidth, iHeight, szTitle, bWindowed, iDepth);
    pGraphics->SetFrameRate(pState->GetFrameRate());
}

vyoGame::~vyoGame()
{
    vyoGraphics::Destroy();
    vyoEventManager::Destroy();
    // Last, because a later vyoLog::Instance() call would create a new log.
    vyoLog::Destroy();
}

void vyoGame::Run()
{
    if (!vyoGraphics::Instance())
        return;
    do {
        Update();
        Draw();
        // Fetched again, since Update or Draw may have destroyed the facade.
        vyoGraphics* pGraphics = vyoGraphics::Instance();
        if (!pGraphics)
            return;
        pGraphics->PumpInput();
    } while (vyoGraphics::Instance() && !vyoGraphics::Instance()->IsQuitRequested());
}
