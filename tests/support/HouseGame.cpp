/*
 * Drives the game frame by frame in the shell's place: Start builds the state, texture pages,
 * renderer and game object, then each frame is one update and one draw, repeated until a wanted
 * scene is active. The game state singleton links these steps, giving the screen size, the top
 * dialog and the scene id. Start has to run before any update or draw, since those use the game
 * object unchecked.
 */
#include "support/HouseGame.h"
#include "Game/theGame.h"
#include "Game/theGameState.h"
#include "House/Daylight.h"
#include "Inventory/FurnitureManager.h"
#include "Inventory/FurnitureState.h"
#include "Utils/ImageManager.h"
#include "core/vyoInputQueue.h"
#include "graphics/vyoGraphics.h"
#include "graphics/vyoRenderer.h"
#include "graphics/vyoTexturePages.h"
#include "toolkit/vyoDialog.h"
#include "toolkit/vyoScene.h"

namespace {
// As many residency slots as the shell gives the pages.
constexpr i32 c_iTexturePageSlots = 80;
} // namespace

HouseGame::HouseGame() : m_bundle(KH_BUNDLE_DIR) {}

HouseGame::~HouseGame()
{
    // Start may not have run. The game goes before the state and the renderer; the clock, bundle
    // and folders are members and outlast this body.
    if (m_pGame) {
        m_pGame->Shutdown();
        delete m_pGame;
    }
    theGameState::Destroy();
    vyoTexturePages::Shutdown();
    vyoRenderer::Shutdown();
}

bool HouseGame::Start(bool bWide)
{
    theGameState::Destroy();
    theGameState* pState = theGameState::Instance();
    // The wide layout is chosen before the renderer takes the screen size from the state.
    if (bWide)
        pState->SetWideScreen();
    vyoTexturePages::Shutdown();
    vyoTexturePages::Init(c_iTexturePageSlots);
    vyoRenderer::Init(pState->GetScreenWidth(), pState->GetScreenHeight());
    m_pGame = new theGame();
    return m_pGame->Start();
}

void HouseGame::Update()
{
    // As the shell does: under an open dialog the game stands still and the
    // dialog updates.
    if (vyoDialog* pDialog = theGameState::Instance()->GetTopDialog()) {
        m_pGame->ActivateCurrentScene();
        pDialog->DoUpdate();
    } else {
        m_pGame->Update();
    }
    if (vyoGraphics* pGraphics = vyoGraphics::Instance())
        pGraphics->PumpInput();
}

void HouseGame::Draw()
{
    theGameState* pState = theGameState::Instance();
    vyoRenderer::BeginFrame(0, pState->GetScreenWidth(), pState->GetScreenHeight());
    if (vyoDialog* pDialog = pState->GetTopDialog())
        pDialog->DoDraw();
    else
        m_pGame->Draw();
    vyoRenderer::EndFrame();
}

bool HouseGame::FramesUntil(i32 iScene, i32 iMaxFrames)
{
    for (i32 i = 0; i < iMaxFrames; ++i) {
        Frame();
        // The id alone is not enough: the scene must also exist and be active.
        if (theGameState::Instance()->GetSceneId() == iScene && m_pGame->GetScene(iScene) &&
            m_pGame->GetScene(iScene)->IsActive())
            return true;
    }
    return false;
}

bool HouseGame::EnterHouse()
{
    theGameState* pState = theGameState::Instance();
    const i32 x = pState->GetScreenWidth() / 2, y = pState->GetScreenHeight() / 2;
    // Press and release are queued together at the centre, x 533 on the 1066-pixel layout.
    vyoInputQueue::Instance()->PushButton(true, x, y);
    vyoInputQueue::Instance()->PushButton(false, x, y);
    // The touch reaches the menu at the end of the next update; the house
    // is drawn in the frame after.
    return FramesUntil(eScene_Main, 3);
}

bool HouseGame::EnterHouseByDay(bool bWide)
{
    // Each step runs only if the one before it succeeded.
    if (!Start(bWide) || !FramesUntil(eScene_Menu, 200) || !EnterHouse())
        return false;
    CDaylight::ForceDay(3600);
    return true;
}

void HouseGame::DropEarlierPieces()
{
    FurnitureState::ResetAll();
    CFurnitureManager::FreeFootprints();
    CImageManager::DestroyInstance();
}
