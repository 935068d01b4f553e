/*
 * Composes the house frame and forwards updates, input, notices and dialog results to the scene's
 * parts. The frame is built from back to front: ground colour, world map, queued world elements,
 * then what the parts draw on top. The overlay is a separate pass.
 */
#include "Scenes/MainScene.h"
#include "Game/HouseLink.h"
#include "House/WorldMap.h"
#include "Scenes/HouseSceneParts.h"
#include "Utils/SceneManager.h"
#include "graphics/vyoGraphics.h"

namespace {
constexpr vyoColor c_ground = vyoMakeColor(86, 128, 64, 255);
// The part of the screen that shows the house.
constexpr i32 c_iViewLeft = 64;
constexpr i32 c_iViewBottom = 562;
} // namespace

void theMainScene::Update() { HouseSceneParts::UpdateAll(); }

void theMainScene::Draw()
{
    if (!m_pGraphics)
        return;
    vyoRect screen{0, 0, m_pGraphics->GetWidth(), m_pGraphics->GetHeight()};
    m_pGraphics->FillRect(&screen, c_ground);
    // Read once, so that the map and the queued elements share one origin within the frame.
    const vyoPoint origin = HouseLink::CameraOrigin();
    WorldMap.Draw(origin, vyoPoint(c_iViewLeft, 0), vyoPoint(screen.x2, c_iViewBottom));
    // The negated origin turns world into screen positions: with the origin at (500, 300), world
    // (520, 310) lands at (20, 10). Parts queue between this call and DrawAll.
    CSceneManager::Begin(vyoPoint(-origin.x, -origin.y), 1.0f);
    HouseSceneParts::QueueWorldAll();
    CSceneManager::DrawAll();
    HouseSceneParts::DrawOverAll(*m_pGraphics);
}

void theMainScene::DrawOverlay()
{
    if (m_pGraphics)
        HouseSceneParts::DrawOverlayAll(*m_pGraphics);
}

bool theMainScene::OnMouse(i32 iType, vyoPoint pt) { return HouseSceneParts::MouseAll(iType, pt); }

bool theMainScene::OnNotify(i32 iCode, i32 iValue) { return HouseSceneParts::NotifyAll(iCode, iValue); }
bool theMainScene::OnKey(i32 iType, i32 iCode, i32 iChar) { return HouseSceneParts::KeyAll(iType, iCode, iChar); }

void theMainScene::OnActivate(bool bActive)
{
    vyoScene::OnActivate(bActive);
    HouseSceneParts::ActivateAll(bActive);
}

void theMainScene::OnDialogClosed(vyoDialog* pDialog, i32 iResult) { HouseSceneParts::DialogClosedAll(pDialog, iResult); }
