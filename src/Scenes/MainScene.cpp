#include "Scenes/MainScene.h"
#include "Game/HouseLink.h"
#include "House/Daylight.h"
#include "House/WorldMap.h"
#include "Utils/MusicPlayer.h"
#include "Utils/SceneManager.h"
#include "Utils/StatusLine.h"
#include "Villagers/Bubbles.h"
#include "Villagers/FloatingAnim.h"
#include "Villagers/VillagerManager.h"
#include "graphics/vyoGraphics.h"

namespace {
constexpr vyoColor c_ground = vyoMakeColor(86, 128, 64, 255);
constexpr i32 c_iStatusY = 570;
// The part of the screen that shows the house.
constexpr i32 c_iViewLeft = 64;
constexpr i32 c_iViewBottom = 562;
}

void theMainScene::Update()
{
    HouseLink::UpdateCamera();
    CVillagerManager::UpdateAll();
    CFloatingAnim::Update();
    CBubbles::Update();
    CStatusLine::Update();
    // Keeps the songs coming; while one plays this changes nothing.
    CMusicPlayer::Update(false);
}

void theMainScene::Draw()
{
    if (!m_pGraphics)
        return;
    vyoRect screen{0, 0, m_pGraphics->GetWidth(), m_pGraphics->GetHeight()};
    m_pGraphics->FillRect(&screen, c_ground);
    const vyoPoint origin = HouseLink::CameraOrigin();
    WorldMap.Draw(origin, vyoPoint(c_iViewLeft, 0), vyoPoint(screen.x2, c_iViewBottom));
    CSceneManager::Begin(vyoPoint(-origin.x, -origin.y), 1.0f);
    CVillagerManager::QueueDraw();
    CFloatingAnim::QueueDraw();
    CSceneManager::DrawAll();
    // Effects and bubbles float over the villagers.
    CFloatingAnim::DrawDirect();
    CBubbles::Draw();
    // The weather's draw will own this; the night falls over the house now.
    if (!CDaylight::IsDay())
        CDaylight::DrawNightMask();
    if (CStatusLine::GetText()[0])
        m_pGraphics->DrawTextCentered(CStatusLine::GetText(), screen.x2 / 2, c_iStatusY);
}

bool theMainScene::OnMouse(i32 iType, vyoPoint pt)
{
    switch (iType) {
    case eMouse_Down:
        m_bDragging = true;
        break;
    case eMouse_Move:
        if (!m_bDragging)
            return false;
        HouseLink::DragCamera(m_ptLastTouch, pt);
        break;
    case eMouse_Up:
        if (!m_bDragging)
            return false;
        // A release may stand in for the last move of the drag.
        HouseLink::DragCamera(m_ptLastTouch, pt);
        m_bDragging = false;
        break;
    default:
        return false;
    }
    m_ptLastTouch = pt;
    return true;
}
