/*
 * Keeps a percentage, paints it as a horizontally centred bar and switches to the menu scene once
 * it passes the last percent. SetProgress and Update share a flag that tells a freshly given value
 * from one that should creep.
 */
#include "Scenes/LoadingScene.h"
#include "Game/theGameState.h"
#include "Utils/TextManager.h"
#include "graphics/vyoGraphics.h"

namespace {
constexpr vyoColor c_background = vyoMakeColor(20, 28, 46, 255);
constexpr vyoColor c_barFrame = vyoMakeColor(230, 230, 230, 255);
constexpr vyoColor c_barFill = vyoMakeColor(240, 190, 60, 255);
constexpr i32 c_iBarWidth = 400;
constexpr i32 c_iBarHeight = 24;
} // namespace

void theLoadingScene::SetProgress(i32 iPercent)
{
    m_iProgress = iPercent;
    m_bProgressGiven = true;
}

void theLoadingScene::Update()
{
    // A given value uses up one update: after SetProgress(97) the first update only clears the
    // flag, and the second reaches 98 and switches.
    if (m_bProgressGiven) {
        m_bProgressGiven = false;
        return;
    }
    ++m_iProgress;
    if (m_iProgress > c_iLastPercent)
        theGameState::Instance()->SwitchScene(eScene_Menu);
}

void theLoadingScene::Draw()
{
    if (!m_pGraphics)
        return;
    const i32 iWidth = m_pGraphics->GetWidth();
    const i32 iHeight = m_pGraphics->GetHeight();
    vyoRect screen{0, 0, iWidth, iHeight};
    m_pGraphics->FillRect(&screen, c_background);
    const i32 x = (iWidth - c_iBarWidth) / 2;
    const i32 y = iHeight / 2;
    // Limits only what is drawn; the stored value stays as given. At 33 the fill is 400 * 33 / 100
    // = 132 wide.
    const i32 iPercent = m_iProgress < 0 ? 0 : (m_iProgress > 100 ? 100 : m_iProgress);
    vyoRect fill{x, y, x + c_iBarWidth * iPercent / 100, y + c_iBarHeight};
    m_pGraphics->FillRect(&fill, c_barFill);
    vyoRect frame{x, y, x + c_iBarWidth, y + c_iBarHeight};
    m_pGraphics->DrawRect(&frame, c_barFrame);
    m_pGraphics->DrawTextCentered(CTextManager::Instance()->GetString(eString_Loading), iWidth / 2, y - 50);
}
