/*
 * Takes a dialog from placement through its fades to closed. SetBackground places it and starts
 * the fade, Update moves the alpha and switches the controls, and Draw shows the contents only at
 * full alpha. Closing just sets a flag that IsClosed reports; the dialog does not delete itself.
 */
#include "toolkit/vyoTiledDialog.h"
#include "core/vyoDialogHost.h"
#include "graphics/vyoGraphics.h"
#include "toolkit/vyoTiledBackground.h"

static i32 CurrentSceneId()
{
    vyoDialogHost* pHost = vyoDialogHost::Current();
    return pHost ? pHost->GetCurrentScreen() : 0;
}

vyoTiledDialog::vyoTiledDialog(bool bFades)
    : m_iSceneId(CurrentSceneId()), m_bFades(bFades)
{
}

vyoTiledDialog::~vyoTiledDialog()
{
    delete m_pBackground;
}

void vyoTiledDialog::SetBackground(vyoImageGrid* pGrid, i32 iWidth, i32 iHeight)
{
    if (pGrid) {
        delete m_pBackground;
        m_pBackground = new vyoTiledBackground(pGrid, iWidth, iHeight);
        // The size rounded up to tiles replaces the requested one, so centring uses what the panel
        // really covers.
        iWidth = m_pBackground->GetWidth();
        iHeight = m_pBackground->GetHeight();
    }
    CentreOnScreen(iWidth, iHeight);
    GetRect(&m_panel);
    if (m_bFades) {
        m_bFadingIn = true;
        m_bFadingOut = false;
        m_fAlpha = 0.0f;
    }
}

void vyoTiledDialog::MoveTo(i32 x, i32 y)
{
    vyoDialog::MoveTo(x, y);
    GetRect(&m_panel);
}

void vyoTiledDialog::Close()
{
    // Update finishes a running fade-in before it looks at this flag, so a dialog closed early
    // still reaches full alpha first.
    if (m_bFades)
        m_bFadingOut = true;
    else
        m_bClosed = true;
}

void vyoTiledDialog::CloseAtOnce()
{
    SetControlsActive(false);
    m_bClosed = true;
}

void vyoTiledDialog::OnActivate(bool bActive)
{
    if (bActive && m_bFades)
        SetControlsActive(false);
}

bool vyoTiledDialog::CloseIfSceneChanged()
{
    if (CurrentSceneId() == m_iSceneId)
        return false;
    CloseAtOnce();
    return true;
}

void vyoTiledDialog::Update()
{
    if (CloseIfSceneChanged())
        return;
    const f32 fStep = (m_pGraphics && m_pGraphics->IsSlowDevice()) ? c_fSlowFadeStep : c_fFadeStep;
    if (m_bFadingIn) {
        m_fAlpha += fStep;
        // Set to exactly 1, because the fade-out and Draw both compare with 1.0f.
        if (m_fAlpha >= 1.0f) {
            m_fAlpha = 1.0f;
            SetControlsActive(true);
            m_bFadingIn = false;
        }
    } else if (m_bFadingOut) {
        // True only on the first step of the fade-out, so the controls are switched off once.
        if (m_fAlpha == 1.0f)
            SetControlsActive(false);
        m_fAlpha -= fStep;
        if (m_fAlpha <= 0.0f) {
            m_fAlpha = 0.0f;
            m_bClosed = true;
        }
    }
}

void vyoTiledDialog::Draw()
{
    if (CloseIfSceneChanged())
        return;
    if (m_bClipEnabled && m_pGraphics)
        m_pGraphics->SetClipRect(vyoPoint(m_clip.x1, m_clip.y1), vyoPoint(m_clip.x2, m_clip.y2));
    const f32 fPanelAlpha = GetShowFlags() != 0 ? m_fAlpha * c_fNonBlockingAlpha : m_fAlpha;
    if (m_pBackground)
        m_pBackground->Draw(vyoPoint(m_panel.x1, m_panel.y1), fPanelAlpha);
    else
        DrawBackdrop(fPanelAlpha);
    if (m_bClipEnabled && m_pGraphics)
        m_pGraphics->ClearClipRect();
    // Tests the fade alone, so a non-blocking dialog with its panel at 0.7 still draws its
    // contents.
    if (m_fAlpha == 1.0f)
        DrawContents(1.0f);
}
