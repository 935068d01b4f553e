/*
 * Runs a dialog from Show to its own deletion. Show links it to the dialog below and pushes it;
 * later updates poll IsClosed, and the first one to find it closed takes it down through Finish.
 */
#include "toolkit/vyoDialog.h"
#include "core/vyoDialogHost.h"
#include "core/vyoEventManager.h"
#include "core/vyoLog.h"
#include "graphics/vyoGraphics.h"

vyoDialog::vyoDialog() = default;

i32 vyoDialog::Show(vyoScene* pListener, u8 uFlags)
{
    vyoDialogHost* pHost = vyoDialogHost::Current();
    // Read before the push, while the top is still the dialog underneath.
    m_pBelow = pHost ? pHost->GetTopDialog() : nullptr;
    m_pListener = pListener;
    m_uShowFlags = uFlags;
    // A dialog that is not on the stack would never be updated, closed or
    // deleted, yet as a modal entry it would swallow all input: refuse it.
    if (!pHost || pHost->GetDialogCount() >= vyoDialogHost::c_iMaxDialogs) {
        vyoLog::Instance()->Write("vyoDialog::Show: dialog stack full, dialog refused");
        m_pBelow = nullptr;
        Finish(c_iRefused);
        return c_iRefused;
    }
    SetActive(true);
    if (!IsNonBlocking())
        vyoEventManager::Instance()->SetModal(this);
    m_pGraphics = vyoGraphics::Instance();
    pHost->PushDialog(this);
    return 0;
}

void vyoDialog::DoUpdate()
{
    // Any non-zero flag keeps the listener updating, not just the non-blocking bit.
    if (m_pListener && m_uShowFlags != 0)
        m_pListener->DoUpdate();
    if (!IsClosed()) {
        vyoScene::DoUpdate();
        if (vyoGraphics* pGraphics = vyoGraphics::Instance())
            pGraphics->PumpInput();
        return;
    }
    // Deactivating and popping come first because Finish deletes this object; nothing may touch a
    // member after it.
    SetActive(false);
    if (vyoDialogHost* pHost = vyoDialogHost::Current())
        pHost->PopDialog();
    Finish(GetResult());
}

void vyoDialog::Finish(i32 iResult)
{
    OnClose();
    // The listener gets a dialog that is still alive, but only for the length of this call.
    if (m_pListener)
        m_pListener->OnDialogClosed(this, iResult);
    delete this;
}

void vyoDialog::DoDraw()
{
    // Each dialog draws the one below first, down to the lowest, which draws its listener.
    if (m_pBelow)
        m_pBelow->DoDraw();
    else if (m_pListener)
        m_pListener->DoDraw();
    if (!IsClosed())
        vyoScene::DoDraw();
}

// A 300 by 200 dialog on an 800 by 600 screen spans (250, 200) to (550, 400).
void vyoDialog::CentreOnScreen(i32 iWidth, i32 iHeight)
{
    const i32 iScreenW = m_pGraphics ? m_pGraphics->GetWidth() : 0;
    const i32 iScreenH = m_pGraphics ? m_pGraphics->GetHeight() : 0;
    const i32 x = (iScreenW - iWidth) / 2;
    const i32 y = (iScreenH - iHeight) / 2;
    SetRect(vyoPoint(x, y), vyoPoint(x + iWidth, y + iHeight));
}

void vyoDialog::MoveTo(i32 x, i32 y)
{
    vyoRect rect;
    GetRect(&rect);
    SetRect(vyoPoint(x, y), vyoPoint(x + rect.Width(), y + rect.Height()));
}
