/*
 * Keeps a fixed-size list of controls and passes activation and drawing on to them in the order
 * they were added. An inactive scene neither updates nor draws. The scene last updated is
 * remembered in a shared static pointer, which is cleared when that scene is deactivated or
 * destroyed.
 */
#include "toolkit/vyoScene.h"
#include "core/vyoEventManager.h"
#include "core/vyoLog.h"
#include "graphics/vyoGraphics.h"
#include "toolkit/vyoHintControl.h"

vyoScene* vyoScene::sm_pCurrentScene = nullptr;

vyoScene::vyoScene()
    : m_pGraphics(vyoGraphics::Instance())
{
    // A new scene covers the whole screen, or nothing when there is no graphics.
    m_rect = vyoRect{0, 0, m_pGraphics ? m_pGraphics->GetWidth() : 0, m_pGraphics ? m_pGraphics->GetHeight() : 0};
}

vyoScene::~vyoScene()
{
    if (m_bActive)
        vyoEventManager::Instance()->Unregister(this);
    if (sm_pCurrentScene == this)
        sm_pCurrentScene = nullptr;
}

void vyoScene::SetActive(bool bActive)
{
    m_bActive = bActive;
    if (bActive)
        vyoEventManager::Instance()->Register(this, eEventMask_Scene, false);
    else {
        vyoEventManager::Instance()->Unregister(this);
        if (sm_pCurrentScene == this)
            sm_pCurrentScene = nullptr;
    }
    SetControlsActive(bActive);
    OnActivate(bActive);
}

void vyoScene::SetControlsActive(bool bActive)
{
    for (i32 i = 0; i < m_iNumControls; ++i)
        ControlAt(i)->SetActive(bActive);
}

void vyoScene::OnActivate(bool) {}

void vyoScene::OnDialogClosed(vyoDialog*, i32) {}

void vyoScene::SetRect(vyoPoint topLeft, vyoPoint bottomRight)
{
    m_rect = vyoRect{topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
}

void vyoScene::DoUpdate()
{
    if (!m_bActive)
        return;
    Update();
    sm_pCurrentScene = this;
}

void vyoScene::DoDraw()
{
    if (!m_bActive)
        return;
    Draw();
    for (i32 i = 0; i < m_iNumControls; ++i)
        ControlAt(i)->Draw();
    DrawOverlay();
    // Tooltips get a pass of their own, so that no control or overlay paints over them.
    for (i32 i = 0; i < m_iNumControls; ++i)
        ControlAt(i)->DrawHint();
}

// The new control takes on the scene's current activation. On false the scene has not stored it,
// so it remains the caller's to delete.
bool vyoScene::AddControl(vyoHintControl* pControl)
{
    if (!pControl)
        return false;
    if (m_iNumControls >= Scene_c_iMaxControls) {
        vyoLog::Instance()->Write("vyoScene::AddControl: control %d refused, the scene holds %d", pControl->GetId(),
                                  m_iNumControls);
        return false;
    }
    m_controls[m_iNumControls++] = pControl;
    pControl->SetActive(m_bActive);
    return true;
}

vyoHintControl* vyoScene::FindControl(i32 iId) const
{
    // With duplicate ids, the control added first is found.
    for (i32 i = 0; i < m_iNumControls; ++i) {
        if (ControlAt(i)->GetId() == iId)
            return ControlAt(i);
    }
    return nullptr;
}

void vyoScene::RemoveControl(vyoHintControl* pControl)
{
    for (i32 i = 0; i < m_iNumControls; ++i) {
        if (m_controls[i] != pControl)
            continue;
        // Closing the gap by shifting keeps the drawing order of the rest.
        for (i32 j = i + 1; j < m_iNumControls; ++j)
            m_controls[j - 1] = m_controls[j];
        m_controls[--m_iNumControls] = nullptr;
        // The control is deactivated but not deleted; it belongs to the caller again.
        pControl->SetActive(false);
        return;
    }
}

// Deletes from the last added to the first, so nothing needs shifting; pointers held elsewhere to
// these controls become invalid.
void vyoScene::DeleteAllControls()
{
    // Unlink first, so a control's destructor never finds itself listed.
    while (m_iNumControls > 0) {
        vyoHintControl* pControl = m_controls[--m_iNumControls];
        m_controls[m_iNumControls] = nullptr;
        delete pControl;
    }
}
