/*
 * Drives the real tip dialog through CTutorialTip, with a scene that passes the closing on and
 * records the result. The destructor takes the tip off before deleting the scene, because the
 * dialog was displayed with a pointer to it.
 */
#include "support/TipsOnScreen.h"
#include "Dialogs/TipDialog.h"
#include "Utils/StringIds.h"
#include "TutorialTips/TutorialTip.h"
#include "core/vyoDialogHost.h"

namespace {

constexpr i32 c_iShownTip = eTipFurnitureSale;

} // namespace

void TipListenerScene::OnDialogClosed(vyoDialog* pDialog, i32 iResult)
{
    CTutorialTip::OnDialogClosed(pDialog);
    results.push_back(iResult);
}

void TipsForTests::OnlyShown(i32 iTip)
{
    CTutorialTip::Reset();
    if (iTip >= 0)
        CTutorialTip::SetDisplayed(iTip, true);
}

TipOnScreen::TipOnScreen() : m_pScene(new TipListenerScene) {}

TipOnScreen::~TipOnScreen()
{
    Set(false);
    delete m_pScene;
}

bool TipOnScreen::Set(bool bShowing)
{
    if (bShowing && !CTutorialTip::IsShowing())
        CTutorialTip::Display(c_iShownTip, m_pScene);
    if (!bShowing) {
        if (theTipDialog* pDialog = CTutorialTip::GetDialog()) {
            pDialog->CloseNow();
            // Closed, it leaves the stack on its next update.
            vyoDialogHost* pHost = vyoDialogHost::Current();
            if (pHost && pHost->GetTopDialog() == pDialog)
                pDialog->DoUpdate();
        }
    }
    // The tips are asked again, so a dialog that did not open or close gives false.
    return CTutorialTip::IsShowing() == bShowing;
}
